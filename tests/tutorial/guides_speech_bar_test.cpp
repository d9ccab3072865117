#include <gmock/gmock.h>

#include "castle/witch.h"
#include "core/ui/localize_text.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "rewards/dialog_card_upgrade.h"
#include "tutorial/guides_fixture.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_stages.h"

namespace zorvers {
namespace {

struct ScreenCase {
    Vec2 size;
    Language language;
};

class WitchRoomLookTest : public testing::TestWithParam<ScreenCase> {};

/// The speech bar, where it shows, covers nothing of `what`.
void ExpectBarClearOf(const Rect& what, std::string_view name) {
    const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>();
    if (!bar || !bar->plate->ActiveInTree()) return;
    EXPECT_TRUE(Canvas::ScreenRect(*bar->plate).Intersection(what).Empty()) << "the speech bar covers " << name;
}

/// The lesson's hand lies whole on the screen.
void ExpectHandInSight(std::string_view where) {
    const Ref<Object> hand = TutorialManager::instance ? TutorialManager::instance->helperPointerClone : nullptr;
    if (!hand || !hand->ActiveInTree()) return;
    const Rect screen{{0, 0}, Engine::ScreenSize()};
    for (const Ref<Image>& part : hand->GetAllInChildren<Image>()) {
        const Rect drawn = Canvas::ScreenRect(part->Owner());
        EXPECT_EQ(drawn.Intersection(screen), drawn)
            << "in the " << where << " the hand's " << part->Owner().name << " leaves the screen";
    }
}

// In the witch's room the bar leaves the cards still to be found readable, and over the card's level-up it hides
// none of the ribbon, the card or the rows, on wide and narrow screens alike.
TEST_P(WitchRoomLookTest, TheSpeechBarAndTheHandLeaveTheLessonInSight) {
    const ScreenCase& screen = GetParam();
    Playtest game({.screenSize = screen.size, .language = screen.language});
    game.UntilScene("DefenseEditor");
    const std::string user = Preferences::GetString("Username");
    game.Server().OpenSingleLevels(user, 3);
    // The cards of the first two levels' chests.
    game.Server().GiveCards(user, 101, 6);
    game.Server().GiveCards(user, 102, 2);
    ResumeAt(game, TutorialStates::CastleEvents, 1);
    game.UntilScene("Castle");
    WatchUntil(game, "WitchButton", 40);
    game.Wait(0.6f);
    ExpectHandInSight("castle");
    game.Tap("WitchButton");
    game.Until("the witch's cards", [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
    game.Wait(2.5f);
    const Rect room = Canvas::ScreenRect(Witch::instance->Owner());
    ExpectBarClearOf(Canvas::ScreenRect(*Witch::instance->LockedHolder).Intersection(room), "the cards still to find");
    ExpectHandInSight("room");

    game.TapAt(Canvas::ScreenRect(Witch::instance->UnlockedGroup->Child(0)).Center());
    game.Until("UpgradeButton");
    game.Tap("UpgradeButton");
    game.Until("the card's level-up", [] { return DialogCardUpgrade::instance->Owner().Active(); });
    game.Wait(1.5f);
    const DialogCardUpgrade& levelUp = *DialogCardUpgrade::instance;
    ExpectBarClearOf(Canvas::ScreenRect(*levelUp.TxtItemName->Owner().Parent()), "the card's name");
    ExpectBarClearOf(Canvas::ScreenRect(levelUp.cardFrame->Owner()), "the card");
    for (const Ref<Object>& row : levelUp.ParametersGO) ExpectBarClearOf(Canvas::ScreenRect(*row), row->name);
}

INSTANTIATE_TEST_SUITE_P(Screens, WitchRoomLookTest,
                         testing::Values(ScreenCase{{1280, 720}, Language::English},
                                         ScreenCase{{1600, 720}, Language::English},
                                         ScreenCase{{1024, 768}, Language::English},
                                         ScreenCase{{1280, 720}, Language::Arabic}),
                         [](const auto& each) {
                             return fmt::format("{}x{}{}", each.param.size.x, each.param.size.y,
                                                each.param.language == Language::Arabic ? "Arabic" : "");
                         });

}  // namespace
}  // namespace zorvers
