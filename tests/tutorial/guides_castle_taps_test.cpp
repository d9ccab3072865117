/*
 * Plays the tutorial's castle scenes by taps and checks where the pointing hand, the witch's room,
 * the speech bar and the options dialogs stand afterwards. A test either resumes a stored stage
 * through GuidedGame, which is quick, or plays there with TutorialWalk when it needs what the
 * earlier taps leave behind. WatchUntil then carries the cinematic to the wanted button, and the
 * checks read the live scene objects and singletons, so each screen must have been waited for
 * before its instance is used.
 */
#include <gmock/gmock.h>

#include "castle/castle_commands.h"
#include "castle/witch.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/localize_text.h"
#include "platform/ui/toggle.h"
#include "shop_social/dialog_options.h"
#include "tutorial/guides_fixture.h"
#include "tutorial/tutorial_walk.h"

namespace zorvers {
namespace {

// Counts the scene roots under which the search finds an active object of that name. A root adds
// at most one, so two matches under the same root still count as 1, while a copy under another
// root makes it 2.
int Named(std::string_view name) {
    int count = 0;
    for (const Ref<Object>& root : Object::Roots()) {
        if (const Ref<Object> found = root->FindDeep(name); found && found->ActiveInTree()) ++count;
    }
    return count;
}

TEST(CastleTapsTest, TheWitchsCommandOpensHerCardRoom) {
    // Step 1 of the stage, for a new player with levels open up to 3; leaving the last number at 0
    // would make a veteran instead.
    GuidedGame guided{TutorialStates::CastleEvents, 1, 3};
    Playtest& game = guided.game;
    WatchUntil(game, "WitchButton", 40);
    ExpectHandOn(game, "WitchButton");
    EXPECT_EQ(Named("WitchButton"), 1);
    // The hand comes down onto the command from above, and the room's name stays to be read.
    const Rect hand = Canvas::ScreenRect(*Object::FindInScene("HelperPointer"));
    EXPECT_TRUE(hand.Intersection(Canvas::ScreenRect(CastleCommands::instance->Info->Owner())).Empty());
    game.Tap("WitchButton");
    game.Until("the witch's card room", [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
}

TEST(CastleTapsTest, ADragLeavesTheCardThatTheHandPointsAtInView) {
    Playtest game;
    TutorialWalk{game, {.name = "Cards", .skips = true, .shots = {}}}.PlayTo(Quit::InTheRooms);
    game.UntilScene("Castle", 40);
    WatchUntil(game, "WitchButton", 40);
    game.Tap("WitchButton");
    game.Until("the witch's card room", [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
    // Past the slide up to the owned cards.
    game.Wait(3);
    // The name is read from the room's first unlocked card, so the test does not depend on which
    // card the walk has earned.
    const std::string card = "Unlocked/" + Witch::instance->UnlockedGroup->Child(0).name;
    ExpectHandOn(game, card);
    // The drag moves 540 pixels up and the wheel turns after it. The check that follows fails if
    // the card has left the view or if the hand no longer lies on it.
    game.Run("drag 640 660 to 640 120\nwait 1\nwheel -5 640 400\nwait 1");
    ExpectHandOn(game, card);
}

// Once both cards are upgraded the hand points at the close button, and the witch's word to upgrade them is over.
TEST(CastleTapsTest, PastTheUpgradesTheWitchNoLongerAsksForThem) {
    Playtest game;
    TutorialWalk{game, {.name = "Upgraded", .skips = true, .shots = {}}}.PlayTo(Quit::AfterTheLevelUp);
    game.Until("the close button", [] { return Witch::instance && Witch::instance->CloseBtn->ActiveInTree(); });
    game.Wait(1.5f);
    const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>();
    ASSERT_TRUE(bar);
    // The bar itself must exist, as asserted above; only its plate has to be hidden.
    EXPECT_FALSE(bar->plate->ActiveInTree()) << "the speech bar still says \"" << bar->text->GetText() << "\"";
}

TEST(CastleTapsTest, BackingOutOfTheWitchRoomTakesTheRoomsNameDownWithTheBar) {
    GuidedGame guided{TutorialStates::CastleEvents, 1, 3};
    Playtest& game = guided.game;
    WatchUntil(game, "WitchButton", 40);
    game.Wait(0.6f);
    game.Tap("CastleCommands/Command0");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("HelperPointer"));
    // A bottom edge at or below 0 puts the whole name outside the screen, past its y = 0 edge.
    EXPECT_LE(Canvas::ScreenRect(CastleCommands::instance->Info->Owner()).max.y, 0);
}

TEST(CastleTapsTest, TheTutorialsOptionsButtonOpensItsOwnDialogWhichTheEndOfTheTutorialTakesAway) {
    GuidedGame guided{TutorialStates::IntroducingUpgradeCard, 1, 2};
    Playtest& game = guided.game;
    game.Until("the tutorial's options", [] { return static_cast<bool>(Object::FindInScene("Options Canvas")); });
    // Held from before the tutorial's dialog opens, so that the later checks still address the
    // castle's dialog, whatever the instance refers to by then.
    const Ref<DialogOptions> castleDialog = DialogOptions::instance;
    ASSERT_TRUE(castleDialog);
    EXPECT_FALSE(castleDialog->Owner().IsInside(Loading::instance->Owner()));
    // The cinematic's skip screen takes every tap until it has played.
    game.UntilGone("Skip Screen", 60);
    game.Tap("Settings Button");
    game.Until("Options Canvas/DialogOptions");
    EXPECT_FALSE(castleDialog->Owner().ActiveInTree());
    // Its switches are the stored ones.
    const Ref<DialogOptions> copy = Loading::instance->Owner().GetInChildren<DialogOptions>();
    ASSERT_TRUE(copy);
    // The music switch is on when the music is muted, so the two values are compared without
    // negation.
    EXPECT_EQ(copy->musicToggle->IsOn(), AudioManager::IsMusicMute());
    EXPECT_TRUE(copy->setMail->IsOn());
    game.Tap("Options Canvas/DialogOptions/Panel/Close");
    game.UntilGone("Options Canvas/DialogOptions");

    // Called directly, which spares playing the tutorial to its end.
    TutorialManager::instance->DestroyOptions();
    game.Frame();
    EXPECT_FALSE(Object::FindInScene("Options Canvas"));
    // The castle's own dialog is still there for the player who has finished.
    DialogOptions::Show();
    game.Frame();
    EXPECT_TRUE(castleDialog->Owner().ActiveInTree());
}

}  // namespace
}  // namespace zorvers
