/*
 * Checks that asking for the tutorial's bubble, hand and black screen repeatedly leaves one of
 * each, and that the bubble and the hand let taps reach the control beneath them. A single guided
 * game calls for each aid twice, counts what is left in the object tree, follows the hand's scale
 * over time, lays the bubble over a real button and finally removes everything.
 */
#include <gmock/gmock.h>

#include "castle/overlay_buttons.h"
#include "core/services/loading.h"
#include "core/ui/localize_text.h"
#include "platform/ui/button.h"
#include "tutorial/guides_fixture.h"

namespace zorvers {
namespace {

// Walks the tree under each root with an explicit stack. Objects already destroyed but still
// linked in the tree are skipped, so a replaced copy is not taken for a duplicate.
int CountNamed(std::string_view name) {
    int count = 0;
    for (const Ref<Object>& root : Object::Roots()) {
        std::vector<Ref<Object>> open{root};
        while (!open.empty()) {
            const Ref<Object> object = open.back();
            open.pop_back();
            if (object->name == name && !object->IsDestroyed()) ++count;
            for (const Ref<Object>& child : object->Children()) open.push_back(child);
        }
    }
    return count;
}

/// The anchored place, from the bottom left corner of the curtain's safe area, of a control's middle.
Vec2 MiddleOnScreen(Object& control) {
    Object& area = *Loading::instance->Owner().Find("SafeArea");
    const Vec2 screen = Canvas::LocalToScreen(control, control.Ui().Area().Center());
    // Local points count from the area's own origin, so its minimum corner is taken off to count
    // from the bottom left: with a minimum x of -640, a local x of 100 becomes 740.
    return Canvas::ScreenToLocal(area, screen) - area.Ui().Area().min;
}

TEST(GuideToolsTest, BubbleHandAndBlackScreenExistOnceAndTakeNoTouches) {
    GuidedGame guided{TutorialStates::ThirdAttack, 1};
    Playtest& game = guided.game;
    TutorialManager& tutorial = *TutorialManager::instance;
    Object& bar = OverlayButtons::Instance->Owner();
    const Ref<Object> attack = tutorial.attackModeButtonClone->Owner();

    tutorial.ShowHint("tut_hint_jump", {0, 0});
    tutorial.ShowHint("tut_hint_chain", {100, -50});
    tutorial.CreateBlackScreen(bar);
    tutorial.CreateBlackScreen(bar);
    tutorial.InstantiateHelperPointer(attack, {}, Quat{}, Vec3{1});
    tutorial.InstantiateHelperPointer(attack, {0, 10, 0}, Quat{}, Vec3{1});
    game.Frame();
    EXPECT_EQ(CountNamed("Black"), 1);
    EXPECT_EQ(CountNamed("HelperPointer"), 1);
    ASSERT_TRUE(tutorial.hintTransformClone);
    EXPECT_EQ(tutorial.hintTransformClone->Parent()->name, "SafeArea");
    // Place and key must be those of the second call, which shows that it took effect.
    EXPECT_EQ(tutorial.hintTransformClone->Ui().AnchoredPosition(), Vec2(100, -50));
    EXPECT_EQ(tutorial.hintTransformClone->GetInChildren<LocalizeText>()->Key(), "tut_hint_chain");

    // The hand grows from nothing, overshoots and settles at its size.
    EXPECT_LT(tutorial.helperPointerClone->LocalScale().x, 0.2f);
    game.Wait(0.3f);
    EXPECT_GT(tutorial.helperPointerClone->LocalScale().x, 1);
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(tutorial.helperPointerClone->LocalScale().x, 1);

    // Put over the real controls, the bubble and the hand let their taps through.
    tutorial.DestroyBlackScreen();
    // The bottom left anchors match the corner that MiddleOnScreen measures from.
    tutorial.ShowHint("tut_hint_chain", MiddleOnScreen(*attack), anchor::kBottomLeft, anchor::kBottomLeft);
    game.Frame();
    const std::vector<Sighting> seen = Look("ZorvCenterButton");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_THAT(seen.front().obstacle, testing::IsEmpty());

    tutorial.DestroyHint();
    tutorial.DestroyCloneHelperPointer();
    game.Frame();
    EXPECT_EQ(CountNamed("Black") + CountNamed("HelperPointer"), 0);
    EXPECT_FALSE(tutorial.hintTransformClone);
}

}  // namespace
}  // namespace zorvers
