/*
 * Lets tutorial timelines set off reactions across the game: characters, cloned buttons, cameras,
 * rooms, subtitles, speed and hints. A helper clip reads all its settings at load, though its one
 * reaction uses only a few of them. On each entry Act picks the reaction, and the larger ones go
 * on to a method of their own that may choose again by a second setting: `castle`, `road` or
 * `control`. Managers are fetched at the time of the call, and a reaction whose manager is absent
 * is dropped.
 */
#include "castle/castle.h"
#include "castle/road_map_introducing_rooms.h"
#include "castle/ui_manager.h"
#include "core/ui/localize_text.h"
#include "land/editor/defense.h"
#include "platform/animation/animator.h"
#include "tutorial/cinematic_helpers.h"
#include "tutorial/timeline/event_behaviour.h"
#include "tutorial/tutorial_helper.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_speed.h"

namespace zorvers {
namespace {

enum class TutorialReactionsType {
    GoblinAnimationPlay,
    AttackButtonAddListener,
    InventoryButtonInstantiate,
    SaveButtonInstantiate,
    ValidationButtonInstantiate,
    DeadBody,
    BackToCastle,
    WitchAnimatorPlay,
    ZorverAnimatorPlay,
    ChestControl,
    CastleAttackButton,
    GoldHolder,
    XpHolder,
    GoblinHealth,
    CastleControl,
    RoadMap,
    DefenseControl,
    TutorialControl,
    By_TutorialControl
};
enum class TutorialCastleControl { Camera, Room, ResourceCollect };
enum class RoadMapControl { Camera, RoomSelect };
enum class TutorialSubSpeedManager { Subtitle, NormalSpeed, Slow, SetProperty };

// As a time scale, 0.2 stretches one second of game time to five real seconds.
constexpr float kSlowMotion = 0.2f;

// The fallback stands in for a missing key only. A key that is present with an unknown name throws
// AssetError, so a misspelt setting does not turn into the default unnoticed.
template <class E>
E Member(const DataLine& line, std::string_view key, E fallback) {
    return line.Find(key) ? MemberNamed<E>(line[key]) : fallback;
}

/// Fires one reaction into the game when its clip starts, as the clip's settings say.
struct TutorialHelperBehaviour : EventBehaviour {
    TutorialReactionsType reactionsType;
    TutorialCastleControl castleControl;
    zorvers::RoadMapControl roadMapControl;
    TutorialSubSpeedManager speedManager;
    // TriggerName serves the witch, the player's zorver and the strong or plain goblin;
    // GoblinTriggerName is for the weak goblin alone, which can be set off by the same clip.
    std::string TriggerName, GoblinTriggerName, RoomName, TextKey, HealthClip;
    std::string RoadMapIntroducingRoom;
    bool InCastle, StrongGoblinDie, SecondryGoblin, GoldHolderShow, CastleCameraEnabled, CleanText;
    bool WitchAnimatorSetTrigger, OpenConstruction, WitchRoom, SelectRoom, ShowFastforward, NormalSpeed, SortOrder;
    bool DefenseCameraEnabled;
    // Fields for different reactions share keys, which works because a clip has one reaction: `at`
    // fills the witch, player and goblin positions alike, and `to` fills both camera positions and
    // Position.
    Vec3 WitchPosition, WitchRotation, WitchScale, PlayerPosition, PlayerRotation, GoblinPosition, GoblinScale;
    Vec3 CastleCameraPosition, Position, DefenseCameraPosition;
    int EnemyLevel;

    // Settings read with Flag are false unless the line carries them. `hide` is stored inverted,
    // so the gold holder is shown by default. `camera` is a keyed value rather than a flag, and it
    // fills both the castle's and the defense's field.
    explicit TutorialHelperBehaviour(const DataLine& line)
        : reactionsType(MemberNamed<TutorialReactionsType>(line.Arg(0))),
          castleControl(Member(line, "castle", TutorialCastleControl::Camera)),
          roadMapControl(Member(line, "road", RoadMapControl::Camera)),
          speedManager(Member(line, "control", TutorialSubSpeedManager::Subtitle)),
          TriggerName(line.Get("trigger", "")),
          GoblinTriggerName(line.Get("weakTrigger", "")),
          RoomName(line.Get("room", "")),
          TextKey(line.Get("key", "")),
          HealthClip(line.Get("health", "")),
          RoadMapIntroducingRoom(line.Get("introduction", "")),
          InCastle(line.Flag("inCastle")),
          StrongGoblinDie(line.Flag("dies")),
          SecondryGoblin(line.Flag("weak")),
          GoldHolderShow(!line.Flag("hide")),
          CastleCameraEnabled(line.Get("camera", false)),
          CleanText(line.Flag("clean")),
          WitchAnimatorSetTrigger(line.Flag("witchTrigger")),
          OpenConstruction(line.Flag("open")),
          WitchRoom(line.Flag("witchRoom")),
          SelectRoom(line.Flag("select")),
          ShowFastforward(line.Flag("fastforward")),
          NormalSpeed(line.Flag("normal")),
          SortOrder(line.Flag("sort")),
          DefenseCameraEnabled(line.Get("camera", false)),
          WitchPosition(line.Get("at", Vec3{})),
          WitchRotation(line.Get("rot", Vec3{})),
          WitchScale(line.Get("scale", Vec3{1})),
          PlayerPosition(line.Get("at", Vec3{})),
          PlayerRotation(line.Get("rot", Vec3{})),
          GoblinPosition(line.Get("at", Vec3{})),
          GoblinScale(line.Get("scale", Vec3{1})),
          CastleCameraPosition(line.Get("to", Vec3{})),
          Position(line.Get("to", Vec3{})),
          DefenseCameraPosition(line.Get("to", Vec3{})),
          EnemyLevel(line.Get("level", 1)) {
        // Lists the keyed settings read above; flags such as `weak` or `clean` are not among them.
        // A new keyed setting has to be added here as well.
        line.AllowKeys({"castle", "road", "control", "trigger", "weakTrigger", "room", "key", "health", "introduction",
                        "camera", "at", "rot", "scale", "to", "level"});
    }

    void Act(Director& director) override {
        const Ref<TutorialManager> tutorial = TutorialManager::instance;
        const Ref<TutorialHelper> helper = TutorialHelper::instance;
        switch (reactionsType) {
            case TutorialReactionsType::GoblinAnimationPlay:
                if (helper) PlayGoblins(*helper);
                return;
            case TutorialReactionsType::InventoryButtonInstantiate:
                if (tutorial) tutorial->InventoryButtonClone();
                return;
            case TutorialReactionsType::SaveButtonInstantiate:
                if (tutorial) tutorial->SaveButtonClone();
                return;
            case TutorialReactionsType::ValidationButtonInstantiate:
                if (tutorial) tutorial->ValidateButtonClone();
                return;
            case TutorialReactionsType::DeadBody:
                if (tutorial) tutorial->GoblinDeadBody();
                return;
            case TutorialReactionsType::BackToCastle:
                if (tutorial) tutorial->BackToCastleButtonClone();
                return;
            case TutorialReactionsType::WitchAnimatorPlay:
                if (helper && tutorial) {
                    // No `room` setting means a null room, passed on without asking the tutorial
                    // for one. The helper receives the clip's position, rotation and scale in
                    // either case.
                    const Ref<Object> room = RoomName.empty() ? Ref<Object>{} : tutorial->GetBaseRoom(RoomName);
                    helper->GetWitchAnimator(WitchPosition, WitchRotation, WitchScale, room)->SetTrigger(TriggerName);
                }
                return;
            case TutorialReactionsType::ZorverAnimatorPlay:
                if (helper && tutorial) {
                    const Ref<Object> room = RoomName.empty() ? Ref<Object>{} : tutorial->GetBaseRoom(RoomName);
                    helper->GetZorverAnimator(PlayerPosition, PlayerRotation, room)->SetTrigger(TriggerName);
                }
                return;
            case TutorialReactionsType::CastleAttackButton:
                if (tutorial) tutorial->CastleAttackButtonClone();
                return;
            case TutorialReactionsType::GoldHolder:
                if (UIManager::instance) UIManager::instance->GoldHolder()->SetActive(GoldHolderShow);
                return;
            case TutorialReactionsType::XpHolder:
                if (UIManager::instance) UIManager::instance->DiappearXp();
                return;
            case TutorialReactionsType::GoblinHealth:
                if (GoblinChestControl::instance)
                    GoblinChestControl::instance->GoblinHealthAnimation(HealthClip, EnemyLevel);
                return;
            case TutorialReactionsType::CastleControl: return Castle(tutorial);
            case TutorialReactionsType::RoadMap: return RoadMap(director);
            case TutorialReactionsType::DefenseControl:
                if (Defense::instance) Defense::instance->DefenseCamera(DefenseCameraEnabled, DefenseCameraPosition);
                return;
            case TutorialReactionsType::TutorialControl: return Control();
            case TutorialReactionsType::By_TutorialControl: return RoomSubtitle(director);
            // These two names load like the others but do nothing, so timelines that use them
            // still run.
            case TutorialReactionsType::AttackButtonAddListener:
            case TutorialReactionsType::ChestControl: return;
        }
    }

    // The strong goblin in the castle, the dying strong goblin and the plain goblin exclude each
    // other, with `inCastle` tested first. The weak goblin comes on top of whichever ran:
    // `inCastle dies weak` animates the strong goblin in its room and then the weak one.
    void PlayGoblins(TutorialHelper& helper) const {
        if (InCastle) {
            const Ref<TutorialManager> tutorial = TutorialManager::instance;
            // Without a tutorial manager the room is null, and the goblin is animated all the
            // same.
            const Ref<Object> room = tutorial ? tutorial->GetBaseRoom(RoomName) : Ref<Object>{};
            helper.GetStrongeGoblinAnimator(GoblinPosition, GoblinScale, room)->SetTrigger(TriggerName);
            helper.DelayBeforeDestroyGoblinBody(false);
        } else if (StrongGoblinDie) {
            // This branch uses a default position, scale 1 and no room, so the clip's `at`,
            // `scale` and `room` do not count here.
            helper.GetStrongeGoblinAnimator({}, Vec3{1}, {})->SetTrigger(TriggerName);
            helper.DelayBeforeDestroyGoblinBody();
        } else {
            // The plain goblin is only triggered; no removal of a body is asked for.
            helper.GetGoblinAnimator()->SetTrigger(TriggerName);
        }
        if (!SecondryGoblin) return;
        // The weak goblin's own look is its model's variant.
        helper.GetWeakGoblinAnimator({}, Vec3{1}, {})->SetTrigger(GoblinTriggerName);
        helper.DelayBeforeDestroyGoblinBody(true);
    }

    // The method shares its name with the class, but a name before `::` is looked up without
    // regard to functions, so `Castle::instance` still means the class.
    void Castle(const Ref<TutorialManager>& tutorial) const {
        switch (castleControl) {
            case TutorialCastleControl::Camera:
                if (Castle::instance) Castle::instance->CastleCamera(CastleCameraEnabled, CastleCameraPosition);
                return;
            case TutorialCastleControl::Room:
                if (tutorial)
                    tutorial->SelectRoom(WitchAnimatorSetTrigger, TriggerName, OpenConstruction, WitchRoom, false);
                return;
            case TutorialCastleControl::ResourceCollect:
                // Only where the rooms lesson stands; anywhere else it would move the tutorial off its stage.
                if (!tutorial || TutorialManager::CurrentTutorialState != TutorialStates::CastleEvents) return;
                // ProcessState takes no arguments, so the step has to be set before it is called.
                tutorial->SetNextStep(5, "Collect");
                tutorial->ProcessState();
        }
    }

    void RoadMap(Director& director) const {
        // The camera case uses the same `camera` and `to` settings as the castle's own camera
        // reaction, and needs no RoadMapIntroducingRooms.
        if (roadMapControl == RoadMapControl::Camera) {
            if (Castle::instance) Castle::instance->CastleCamera(CastleCameraEnabled, CastleCameraPosition);
            return;
        }
        if (const Ref<RoadMapIntroducingRooms> rooms = Introduction(director)) rooms->SelectRoom(SelectRoom);
    }

    // Without an `introduction` name, the search starts at the director's object and goes up
    // through its parents. With a name, only that object is asked: if it is missing or lacks the
    // component, the result is null, with no return to the parents. Callers must test for null.
    Ref<RoadMapIntroducingRooms> Introduction(Director& director) const {
        if (RoadMapIntroducingRoom.empty()) return director.Owner().GetInParent<RoadMapIntroducingRooms>();
        const Ref<Object> holder = director.Resolve(RoadMapIntroducingRoom);
        return holder ? holder->Get<RoadMapIntroducingRooms>() : Ref<RoadMapIntroducingRooms>{};
    }

    void Control() const {
        const Ref<TutorialManager> tutorial = TutorialManager::instance;
        // This guards the slow-motion request too, although that does not go through the tutorial
        // manager.
        if (!tutorial) return;
        switch (speedManager) {
            case TutorialSubSpeedManager::Subtitle:
                // Here `clean` removes the subtitle altogether, whereas RoomSubtitle keeps its
                // text object and blanks it.
                if (CleanText) return tutorial->DestroySubtitle();
                tutorial->CreateSubtitle().SetTranslateText(TextKey);
                return;
            case TutorialSubSpeedManager::NormalSpeed:
                // The skip button is set on each entry, so a line without `fastforward` passes
                // false. The speed is touched only with `normal`: a line with `fastforward` alone
                // passes true and leaves the speed as it was.
                tutorial->ShowSkipButton(ShowFastforward);
                if (NormalSpeed) tutorial->TutorialDefaultSpeed();
                return;
            // The clip acts on entry only, so leaving it does not take this request back.
            case TutorialSubSpeedManager::Slow: time_scale::Ask(kTutorialSpeed, kSlowMotion); return;
            case TutorialSubSpeedManager::SetProperty:
                // Both values are overwritten each time: a line without `sort` stores false,
                // whatever an earlier clip had set.
                tutorial->ControlsPosition = Position;
                tutorial->SetProperty = SortOrder;
                return;
        }
    }

    // Writes to the subtitle of the room introduction, not to the tutorial manager's, and so works
    // without that manager.
    void RoomSubtitle(Director& director) const {
        const Ref<RoadMapIntroducingRooms> rooms = Introduction(director);
        if (!rooms) return;
        const Ref<LocalizeText> text = rooms->CreateSubtitle();
        CleanText ? text->SetTheText("") : text->SetTranslateText(TextKey);
    }
};

const EventKind<TutorialHelperBehaviour, ClipCapabilities{.blending = true}> kind{"TutorialHelper"};

/// Shows a hint bubble when its clip starts; the bubble stays until the next one or its removal.
struct TutorialHintBehaviour : EventBehaviour {
    std::string HintKey;
    Vec2 HintPosition;

    // The first argument is the hint's key and is required; `at` may be left out, which leaves the
    // default position.
    explicit TutorialHintBehaviour(const DataLine& line)
        : HintKey(line.Arg(0).Text()), HintPosition(line.Get("at", Vec2{})) {
        line.AllowKeys({"at"});
    }
    // Runs again when a loop brings the playhead back to the clip, so the same hint is then asked
    // for anew.
    void Act(Director&) override {
        if (TutorialManager::instance) TutorialManager::instance->ShowHint(HintKey, HintPosition);
    }
};

const EventKind<TutorialHintBehaviour> hint{"TutorialHint"};

}  // namespace
}  // namespace zorvers
