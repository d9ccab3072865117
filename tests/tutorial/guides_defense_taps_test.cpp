#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/ui/localize_text.h"
#include "land/editor/defense.h"
#include "land/editor/inventory.h"
#include "land/item.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "run/dead_body.h"
#include "tutorial/guides_fixture.h"

namespace zorvers {
namespace {

using testing::IsEmpty;

TEST(DefenseTapsTest, TheInventoryOpensAboveTheDarkWithItsDemonstrationAndClosesIt) {
    GuidedGame guided{TutorialStates::DefenseDesign, 1, 2, "DefenseEditor"};
    Playtest& game = guided.game;
    WatchUntil(game, "\"tut_hint_witch_inventory\"");
    ExpectHandOn(game, "InventoryButton");
    game.Tap("InventoryButton");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("\"tut_hint_witch_inventory\""));
    ASSERT_TRUE(Inventory::instance->DragingCard);
    EXPECT_TRUE(Inventory::instance->DragingCard->ActiveInTree());
    // Everything of the inventory takes its taps; its close button leads back and takes the dark away.
    EXPECT_THAT(Look("Inventory/Drawer/Close").front().obstacle, IsEmpty());
    EXPECT_THAT(Look("rarity1 Tab").front().obstacle, IsEmpty());
    game.Tap("Inventory/Drawer/Close");
    game.Wait(1);
    EXPECT_FALSE(Object::FindInScene("Black"));
}

// A new player taps the card before dragging it: the tap drops the trap on the marked place, as the drag would, and
// the lesson goes on to the save.
TEST(DefenseTapsTest, ATapOnTheLessonsCardDropsItsTrapOnTheMarkedPlace) {
    GuidedGame guided{TutorialStates::DefenseDesign, 1, 2, "DefenseEditor"};
    Playtest& game = guided.game;
    // The card that the first level's chest gives, as the lesson finds it.
    constexpr int kTrap = 101;
    game.Server().GiveCards(Preferences::GetString("Username"), kTrap, 1);
    game.Restart();
    game.UntilScene("DefenseEditor");
    WatchUntil(game, "\"tut_hint_witch_inventory\"");
    game.Tap("InventoryButton");
    const std::string card = fmt::format("{} Card", Database::GetItem(kTrap).name);
    game.Until(card);
    game.Wait(1);
    game.Tap(card);
    game.Until(
        "the dropped trap", [] { return TutorialManager::instance->TrapPlaced; }, 5);
    game.Wait(1);
    EXPECT_FALSE(Object::FindInScene("PositionHighlight"));
    EXPECT_FALSE(Defense::instance->selectedItem);
    ASSERT_EQ(Defense::instance->newlyCreatedItems.size(), 1u);
    const Item& dropped = *Defense::instance->newlyCreatedItems.front();
    EXPECT_EQ(dropped.itemId, kTrap);
    EXPECT_TRUE(dropped.Landed);
    EXPECT_EQ(dropped.TilePosition, (Vec2{90, 21}));
    EXPECT_THAT(Milestones(), testing::Contains("Trap_Dropped"));
    WatchUntil(game, "\"tut_hint_witch_save\"", 20);
}

class FallenGoblinTest : public testing::TestWithParam<bool> {};

TEST_P(FallenGoblinTest, IsPointedAtAndCollectedByATapOnTheLand) {
    GuidedGame guided{TutorialStates::DefenseDesign, 3, 2, "DefenseEditor"};
    Playtest& game = guided.game;
    if (GetParam()) {
        game.Until("Skip Screen");
        game.Wait(0.5f);
        game.Tap("Skip Screen");
        game.Wait(0.7f);
        game.Tap("Skip Screen");
    }
    WatchUntil(game, "\"tut_hint_witch_wgoblin\"", 60);
    game.Wait(0.6f);
    const Ref<DeadBody> body = Object::FindByType<DeadBody>();
    ASSERT_TRUE(body);
    const Ref<Object> hand = Object::FindInScene("HelperPointer");
    ASSERT_TRUE(hand);
    // The finger's tip is on the body, and the hand leaves the goblin's name and gold to be read.
    const Bounds box = body->Owner().GetInChildren<Collider>()->WorldBounds();
    const Vec2 low{Camera::Main()->WorldToScreen(box.min)}, high{Camera::Main()->WorldToScreen(box.max)};
    const Rect onScreen{glm::min(low, high), glm::max(low, high)};
    const Vec2 tip{Camera::Main()->WorldToScreen(hand->Position())};
    EXPECT_TRUE(onScreen.Contains(tip)) << "the hand touches " << tip.x << "," << tip.y;
    for (const Ref<LocalizeText>& sign : {body->Name, body->Collectable})
        EXPECT_TRUE(Canvas::ScreenRect(*hand).Intersection(Canvas::ScreenRect(sign->Owner())).Empty())
            << "the hand covers " << sign->GetText();
    // The cinematic hands the camera back to the editor as it starts to wait.
    game.Until("the editor's camera", [] { return Camera::Main() == Defense::instance->cam; });
    game.TapAt(Vec2{Camera::Main()->WorldToScreen(body->Owner().Position() + kUp)});
    game.Until("the collected body", [] { return TutorialManager::TutorialStep == 4; });
    EXPECT_THAT(Milestones(), testing::Contains("DeadBody1_Collected"));
}

INSTANTIATE_TEST_SUITE_P(Cinematic, FallenGoblinTest, testing::Values(false, true),
                         [](const auto& each) { return each.param ? "Skipped" : "Watched"; });

struct BackCase {
    TutorialStates stage;
    int step, levelsOpen;
    bool showsHint;
    std::string milestone;
    TutorialStates next;
};

void PrintTo(const BackCase& each, std::ostream* out) { *out << each.milestone; }

class BackToCastleTest : public testing::TestWithParam<BackCase> {};

TEST_P(BackToCastleTest, TheLessonEndsOnTheWayBackToTheCastle) {
    const auto& [stage, step, levelsOpen, showsHint, milestone, next] = GetParam();
    GuidedGame guided{stage, step, levelsOpen, "DefenseEditor"};
    Playtest& game = guided.game;
    WatchUntil(game, "BackToCastleButton", 120);
    ExpectHandOn(game, "BackToCastleButton");
    // The button stands in the top corner; the whole hand stays on the screen.
    const Rect hand = Canvas::ScreenRect(*Object::FindInScene("HelperPointer"));
    EXPECT_EQ(hand.Intersection({{0, 0}, Engine::ScreenSize()}), hand);
    // Only the first lesson says where the button leads.
    EXPECT_EQ(game.Sees("\"tut_hint_witch_castle\""), showsHint);
    game.Tap("BackToCastleButton");
    game.UntilScene("Castle", 40);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, next);
    EXPECT_THAT(Milestones(), testing::Contains(milestone));
}

INSTANTIATE_TEST_SUITE_P(Lessons, BackToCastleTest,
                         testing::Values(BackCase{TutorialStates::DefenseDesign, 4, 2, true, "ToBattleRoom",
                                                  TutorialStates::IntroducingUpgradeCard},
                                         BackCase{TutorialStates::DefenseSuccess, 3, 3, false, "Defense_Success",
                                                  TutorialStates::ThirdAttack}),
                         [](const auto& each) { return each.param.milestone; });

}  // namespace
}  // namespace zorvers
