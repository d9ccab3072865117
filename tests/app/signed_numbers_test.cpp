#include <gmock/gmock.h>

#include "core/ui/localize_text.h"
#include "platform/base/strings.h"
#include "platform/ui/canvas.h"
#include "rewards/dialog_finish_attack.h"
#include "run/attack_journey.h"
#include "run/replay/replay_mode_ui.h"
#include "shop_social/notifications.h"

namespace zorvers {
namespace {

/// The letters of a text in the order in which they are drawn, from the left.
std::string Drawn(Text& text) {
    std::u32string codes;
    for (const TextLayout::Letter& letter : text.Laid().letters) codes += letter.code;
    return EncodeUtf8(codes);
}

// A change of cups, gold or elixir is drawn with its sign on the left and in the digits of the rest of the game, in
// every language, its thousands grouped as everywhere: a lost defense and its replay, a lost attack and its failed
// replay, a won attack.
class SignedNumbers : public AttackJourney, public testing::WithParamInterface<Language> {
protected:
    SignedNumbers() : AttackJourney({.language = GetParam(), .veteran = true}) {}

    static void ExpectAmount(Text& text, std::string_view where) {
        EXPECT_THAT(Drawn(text), testing::MatchesRegex("[-+]?[0-9]+( ?[0-9]{3})*")) << where;
    }
    static void ExpectLoss(Text& text, std::string_view where) {
        EXPECT_THAT(Drawn(text), testing::MatchesRegex("-[0-9]+( ?[0-9]{3})*")) << where;
    }

    void UntilTheNewDefenses() {
        game.Until("the new defenses",
                   [] { return Notifications::instance && Notifications::instance->NewDefensesOnly(); });
        game.Wait(1);
    }

    void WatchTheReplayToItsEnd() {
        game.Tap("DefenseRow/Replay");
        UntilRunning();
        game.Until(
            "the replay's end", [] { return ReplayModeUI::instance->EndReplayCanvas->interactable; }, 120.f);
        game.Wait(1);
    }
};

TEST_P(SignedNumbers, ReadFromTheLeftOnEveryPanel) {
    const std::vector<std::string> defenders = Defenders(2);
    game.Restart("raider");
    Win(defenders[0]);
    game.Wait(3);
    ExpectAmount(*DialogFinishAttack::instance->CupTxt, "the won attack's cups");
    game.Restart("raider");
    SearchFor(defenders[1]);
    StartAttack();
    Surrender();
    game.Wait(2);
    ExpectLoss(*DialogFinishAttack::instance->CupTxt, "the lost attack's cups");

    game.Restart("player");
    UntilTheNewDefenses();
    ExpectLoss(*Notifications::instance->TxtCups, "the summary of the new defenses");
    const NotificationItem& row = *Notifications::instance->Contents[0]->Child(0).Get<NotificationItem>();
    for (const auto& [text, where] :
         {std::pair{row.Gold, "the row's gold"}, {row.Elixir, "the row's elixir"}, {row.Cup, "the row's cups"}})
        ExpectLoss(*text, where);
    WatchTheReplayToItsEnd();
    ExpectLoss(*ReplayModeUI::instance->EndDefenderCupText, "the won replay's defender");
    ExpectAmount(*ReplayModeUI::instance->EndAttackerCupText, "the won replay's attacker");

    game.Restart("player0");
    UntilTheNewDefenses();
    WatchTheReplayToItsEnd();
    ExpectLoss(*ReplayModeUI::instance->EndAttackerCupText, "the failed replay's attacker");
    ExpectAmount(*ReplayModeUI::instance->EndDefenderCupText, "the failed replay's defender");
}

INSTANTIATE_TEST_SUITE_P(Languages, SignedNumbers,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

}  // namespace
}  // namespace zorvers
