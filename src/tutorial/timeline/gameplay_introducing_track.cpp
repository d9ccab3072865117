/*
 * Drives the Introducing canvas from a timeline: each clip holds one type of action, and entering
 * it makes the matching call. Without a canvas in the scene, the clip does nothing.
 */
#include "core/ui/localize_text.h"
#include "tutorial/introducing.h"
#include "tutorial/timeline/event_behaviour.h"

namespace zorvers {
namespace {

enum class GameplayIntroducingTypes { CreateHelperVisual, Subtitle, BlockerBackground, SpeakerSelect };

struct GameplayIntroducingBehaviour : EventBehaviour {
    GameplayIntroducingTypes GameplayIntroducingType;
    // The type needs its namespace because the member of the same name hides it inside this
    // struct. A line without `speaker` gets Witch, while an unknown name throws.
    zorvers::Speaker Speaker;
    std::string SubtitleKey;
    bool CleanSubtitle;

    explicit GameplayIntroducingBehaviour(const DataLine& line)
        : GameplayIntroducingType(MemberNamed<GameplayIntroducingTypes>(line.Arg(0))),
          Speaker(line.Find("speaker") ? MemberNamed<zorvers::Speaker>(line["speaker"]) : zorvers::Speaker::Witch),
          SubtitleKey(line.Get("key", "")),
          CleanSubtitle(line.Flag("clean")) {
        line.AllowKeys({"speaker", "key"});
    }

    void Act(Director&) override {
        const Ref<Introducing> canvas = Introducing::instance;
        if (!canvas) return;
        switch (GameplayIntroducingType) {
            case GameplayIntroducingTypes::CreateHelperVisual: return canvas->CreateHelper();
            case GameplayIntroducingTypes::BlockerBackground: return canvas->CreateTouchBlockerImage();
            case GameplayIntroducingTypes::SpeakerSelect: return canvas->ShowSpeaker(Speaker);
            case GameplayIntroducingTypes::Subtitle:
                // `clean` wins over `key`: the subtitle is blanked and the function returns, so no
                // translation is set and the Talk gesture is not made.
                if (CleanSubtitle) return canvas->CreateSubtitle().SetTheText("");
                canvas->CreateSubtitle().SetTranslateText(SubtitleKey);
                canvas->Gesture("Talk");
        }
    }
};

const EventKind<GameplayIntroducingBehaviour> kind{"GameplayIntroducing"};

}  // namespace
}  // namespace zorvers
