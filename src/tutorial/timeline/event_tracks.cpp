/*
 * Turns timeline clips into calls on the castle, audio, dialogue and tutorial objects. Clips with
 * settings read them once, in the constructor, where an unknown enumeration name throws
 * AssetError; Act makes the call later, when the playhead is on the clip. Scene objects are looked
 * up in Act, so they need not exist when the timeline loads, and a missing one is skipped without
 * an error. Behaviours built on OneTimeBehaviour act once per play even if the timeline loops,
 * while those built on EventBehaviour act at each entry with a weight above zero.
 */
#include "castle/rooms_control.h"
#include "castle/ui_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/dialog_manager.h"
#include "core/ui/localize_text.h"
#include "tutorial/timeline/event_behaviour.h"
#include "tutorial/timeline/event_targets.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr ClipCapabilities kBlending{.blending = true};

enum class Events { Event01, Event02 };

// Being a one-time behaviour, it checks the weight on each frame: a clip that blends in from
// weight 0 fires on the first frame above 0, and not again.
struct SetParentBehaviour : OneTimeBehaviour {
    Events events;

    explicit SetParentBehaviour(const DataLine& line) : events(MemberNamed<Events>(line.Arg(0))) {}
    void Act(Director&) override {
        const Ref<SceneEventTimeline> scene = SceneEventTimeline::instance;
        if (scene) events == Events::Event01 ? scene->Event01Invoke() : scene->Event02Invoke();
    }
};

struct CallFunctionBehaviour : OneTimeBehaviour {
    std::string _function;

    explicit CallFunctionBehaviour(const DataLine& line) : _function(line.Arg(0).Text()) {}
    void Act(Director& director) override {
        const Ref<Object> holder = director.Resolve(_function);
        // The name may resolve to an object without a CallFunction component, so both are tested
        // before the call.
        if (holder && holder->Get<CallFunction>()) holder->Get<CallFunction>()->OnCallFunction();
    }
};

struct ButtonBehaviour : EventBehaviour {
    std::string ButtonObject;
    bool enabled;

    explicit ButtonBehaviour(const DataLine& line) : ButtonObject(line.Arg(0).Text()), enabled(line.Arg(1).Bool()) {}
    void Act(Director& director) override {
        if (const Ref<Object> object = director.Resolve(ButtonObject)) object->SetActive(enabled);
    }
};

struct RectTransformDuplicatorBehaviour : EventBehaviour {
    bool DestroyCloneObject;
    std::string RectTransform, Parent;
    float PosX;
    Vec2 AnchorMin, AnchorMax;

    // The first argument is read even with the `destroy` flag, though Act then ignores it. The
    // single number `at` becomes the offset on both axes.
    explicit RectTransformDuplicatorBehaviour(const DataLine& line)
        : DestroyCloneObject(line.Flag("destroy")),
          RectTransform(line.Arg(0).Text()),
          Parent(line.Get("parent", ".")),
          PosX(line.Get("at", 0.f)),
          AnchorMin(line.Get("min", Vec2{0})),
          AnchorMax(line.Get("max", Vec2{0})) {}
    void Act(Director& director) override {
        const Ref<RectTransformDuplicator> duplicator = RectTransformDuplicator::instance;
        if (!duplicator) return;
        // Removal comes before the lookups, because the duplicator itself remembers which objects
        // are involved.
        if (DestroyCloneObject) return duplicator->DestroyCloneObject();
        const Ref<Object> original = director.Resolve(RectTransform), parent = director.Resolve(Parent);
        if (original && parent) duplicator->Duplicator(*original, *parent, PosX, AnchorMin, AnchorMax);
    }
};

struct RoomsControlBehaviour : OneTimeBehaviour {
    void Act(Director&) override {
        if (RoomsControl::instance) RoomsControl::instance->GetRooms();
    }
};

struct UIManagerBehaviour : EventBehaviour {
    void Act(Director&) override {
        if (UIManager::instance) UIManager::instance->LeftSideHolderAlpha(0, false, false);
    }
    // The side panel comes back when the behaviour is destroyed, not when the playhead leaves the
    // clip. No record is kept of whether Act ran, so the values 1, true, true are sent in either
    // case.
    void OnDestroy(Director&) override {
        if (UIManager::instance) UIManager::instance->LeftSideHolderAlpha(1, true, true);
    }
};

enum class AudioManagerStates { TutorialSoundEffect, TutorialSpeaker, NormalPlaySound, SpecialPlayer, BackgroundMusic };

struct AudioManagerCallerBehaviour : EventBehaviour {
    // Must stay declared before ClipName: members are initialized in declaration order, and
    // ClipName's initializer reads this one.
    AudioManagerStates AudioManagerState;
    std::string ClipName;
    bool Loop;
    float BGMusicVolume, SinglePlayerVolume;
    Speaker CurrentSpeaker;

    // A BackgroundMusic line names no clip, so its second argument is not read. The one key
    // `volume` fills two fields with different defaults: left out, it gives 0 for BackgroundMusic
    // but 1 for a NormalPlaySound.
    explicit AudioManagerCallerBehaviour(const DataLine& line)
        : AudioManagerState(MemberNamed<AudioManagerStates>(line.Arg(0))),
          ClipName(AudioManagerState == AudioManagerStates::BackgroundMusic ? "" : line.Arg(1).Text()),
          Loop(line.Flag("loop")),
          BGMusicVolume(line.Get("volume", 0.f)),
          SinglePlayerVolume(line.Get("volume", 1.f)),
          CurrentSpeaker(line.Find("speaker") ? MemberNamed<Speaker>(line["speaker"]) : Speaker::Witch) {
        line.AllowKeys({"volume", "speaker"});
    }
    void Act(Director&) override {
        switch (AudioManagerState) {
            case AudioManagerStates::TutorialSoundEffect:
                if (TutorialManager::instance) TutorialManager::instance->PlaySoundSingle(ClipName);
                return;
            case AudioManagerStates::TutorialSpeaker:
                if (DialogManager::Instance) DialogManager::Instance->TutorialsDialog(CurrentSpeaker, ClipName);
                return;
            case AudioManagerStates::NormalPlaySound:
                // A looped sound takes no volume, so `volume` has no effect together with `loop`.
                if (Loop) return AudioManager::PlayLoop(ClipName);
                return AudioManager::PlaySoundSingleVolume(ClipName, SinglePlayerVolume);
            case AudioManagerStates::SpecialPlayer: return AudioManager::SpecialPlayer(ClipName);
            case AudioManagerStates::BackgroundMusic: return AudioManager::SetVolumeBackGroundMusic(BGMusicVolume);
        }
    }
};

struct DialogueBehaviour : OneTimeBehaviour {
    std::string key;

    explicit DialogueBehaviour(const DataLine& line) : key(line.Arg(0).Text()) {}
    void Act(Director&) override {
        if (DialougeManager::instance) DialougeManager::instance->SetKey(key);
    }
};

// Nothing else here uses these objects; constructing them is what joins a kind's name to its
// behaviour, so each name must match the one written in timeline data.
const EventKind<SetParentBehaviour, kBlending> setParent{"SetParent"};
const EventKind<CallFunctionBehaviour> callFunction{"CallFunction"};
const EventKind<ButtonBehaviour> button{"Button"};
const EventKind<RectTransformDuplicatorBehaviour, kBlending> duplicator{"RectTransformDuplicator"};
const EventKind<RoomsControlBehaviour, kBlending> roomsControl{"RoomsControl"};
const EventKind<UIManagerBehaviour> uiManager{"UIManager"};
const EventKind<AudioManagerCallerBehaviour> audio{"AudioManagerCaller"};
const EventKind<DialogueBehaviour> dialogue{"Dialogue"};
// Clips of these kinds load with any settings and have no effect.
const EventKind<TimelineBehaviour> chest{"ChestContol"}, particle{"ParticleControl"}, card{"CardUpgrade"};

}  // namespace
}  // namespace zorvers
