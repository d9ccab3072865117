#include <gmock/gmock.h>

#include "castle/cup_road_map.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "tutorial/introducing.h"
#include "tutorial_stages.h"

namespace zorvers {
namespace {

// A player who taps exactly where the hand's finger ends must get what the hand points at, on a screen read from
// either side.
TEST(TutorialPointing, ATapAtTheFingerOfTheCupRoadsHandOpensTheRoad) {
    for (const Language language : {Language::English, Language::Local, Language::Arabic}) {
        SCOPED_TRACE(static_cast<int>(language));
        Playtest game{{.language = language, .veteran = true, .roadIndex = 1}};
        ResumeAt(game, TutorialStates::RoadMap, 1);
        game.Until(
            "the hand on the cups",
            [] {
                const Ref<Object> hand = Object::FindInScene("HelperPointer");
                return Introducing::instance && hand && hand->ActiveInTree();
            },
            60);
        game.Wait(0.5f);
        game.TapAt(Canvas::LocalToScreen(*Object::FindInScene("HelperPointer"), {}));
        game.Until("the cup road", [] { return CupRoadMap::instance && CupRoadMap::instance->Owner().ActiveInTree(); });
    }
}

}  // namespace
}  // namespace zorvers
