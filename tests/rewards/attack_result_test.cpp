/*
 * Plays attacks through to the result dialog and checks what it shows, what its buttons cost and
 * what the player holds afterwards. The fixture's base supplies the steps of a journey: find a
 * land, start, win or surrender. Tests then go on from the result by tapping it, or call
 * DialogFinishAttack directly for outcomes that are hard to play. Much state is static and shared
 * with the running game, such as UserData and the Attack settings, so amounts are compared with
 * values read just before the step. Several tests also restart the game to see that the amounts
 * persist.
 */
#include <cctype>

#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/editor/ui_manager_defense.h"
#include "net/service.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/time.h"
#include "platform/services/local_notifications.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/dialog_finish_attack.h"
#include "rules/formulas.h"
#include "run/attack_journey.h"
#include "server/server.h"

namespace zorvers {
namespace {

class AttackResult : public AttackJourney {
protected:
    // Reads the instance anew at each call and dereferences it, so a result dialog must exist in
    // the current scene.
    static const DialogFinishAttack& Result() { return *DialogFinishAttack::instance; }
    // Counts the slots whose star has grown to nearly full size. A star that is still growing is
    // not counted, so the animation has to be over before the call.
    static int Lit(const std::vector<Ref<ClipPlayer>>& slots) {
        return static_cast<int>(
            std::ranges::count_if(slots, [](const auto& slot) { return slot->Owner().LocalScale().x > 0.9f; }));
    }
    // Everything a chest or an attack can change, as one value: gold, gems, cups, keys and the
    // cards summed over all items. Equal tuples mean that nothing was credited or spent in
    // between.
    static auto Holdings() {
        int cards = 0;
        for (const itemUnlockClass& card : UserData::instance->unlockedItems) cards += card.cards;
        return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem(), UserData::GetPlayerCups(),
                          UserData::Key(), cards};
    }

    // The shortest way to a result dialog, used by the tests that care about what follows a lost
    // attack.
    void StartAndSurrender() {
        SearchFor(Defenders(1)[0]);
        StartAttack();
        Surrender();
    }

    // Empties the keys on both sides, in the local data and on the server, so that neither can
    // supply one. Returns once the prompt that offers keys is up, with no choice made yet.
    void AskForAnAttackWithoutKeys() {
        UserData::SetKey(0);
        game.Server().SpendKeys(Service::GetPlayerUsername(), Attack::KeysCapacity);
        ElixirToHealth::Show(1);
        game.Tap("OnlineAttack");
        game.Until("BuyKeys");
    }
};

TEST_F(AttackResult, WinsFillTheRowAndYieldAChestThatIsCreditedOnce) {
    const std::vector<std::string> defenders = Defenders(4);
    // A room that makes three keys an hour, so that the reminder's time tells keys an hour from hours a key.
    const int production = std::exchange(Attack::KeyProduction, 3);
    int row = 0;
    for (const std::string& defender : defenders) {
        // Taken before the win, since the dialog's cups are a difference and the key is to be
        // missing only after a full row.
        const int cups = UserData::GetPlayerCups(), keys = UserData::Key();
        Win(defender);
        const int stars = Lit(Result().Stars);
        EXPECT_GT(stars, 0);
        EXPECT_EQ(Result().AttackStateTxt->Key(), "bank_reached_attack");
        // The parse stops at the percent sign, so the shown rate can be fed to the rule that
        // grants stars.
        EXPECT_EQ(stars, rules::Stars(std::stoi(Result().SuccessRateTxt->GetText())));
        EXPECT_EQ(Result().CupTxt->GetText(), std::to_string(UserData::GetPlayerCups() - cups));
        EXPECT_GT(std::stoi(Result().GoldTxt->GetText()), 0);
        EXPECT_GE(Attack::instance->GainedStars, stars);
        EXPECT_THAT(TextFaults(), testing::IsEmpty());

        game.Tap("DoneButton");
        game.Wait(3);
        // Stars add up over the attacks. The row is kept here by hand and compared with the
        // dialog's slots until it is full.
        row += stars;
        // A full row turns into a chest, and that is the moment at which one key is used and the
        // reminder for the missing keys is scheduled.
        if (row >= rules::kChestStarSlots) {
            EXPECT_EQ(UserData::Key(), keys - 1);
            const auto& scheduled = LocalNotifications::Scheduled();
            const auto reminder = std::ranges::find(scheduled, std::string("Keys ready"), &LocalNotification::title);
            ASSERT_NE(reminder, scheduled.end());
            const std::int64_t missing = Attack::KeysCapacity - UserData::Key();
            // Three keys an hour are 20 minutes a key. With 2 keys missing the reminder would be
            // due in 2,400,000 milliseconds, give or take 5 seconds.
            EXPECT_NEAR(static_cast<double>(reminder->fireUtcMillis - Time::UtcMillis()),
                        static_cast<double>(missing * 20 * 60 * 1000), 5000);
            break;
        }
        EXPECT_EQ(Lit(Result().ChestStars), row);
        game.Tap("DialogFinishAttack/BackButton");
        game.UntilScene("Castle");
        game.Wait(4);
    }
    const auto unopened = Holdings();
    game.Tap("OpenChestButton");
    // The number of taps depends on what the chest holds, so tapping goes on until the closing
    // button shows, with 100 as the bound that keeps a stuck chest from looping forever.
    for (int taps = 0; taps < 100 && !game.Sees("MainButton"); ++taps) {
        game.TapAt({200, 120});
        game.Wait(0.3f);
    }
    // Opening only shows the contents. They are credited by the tap on the main button, and
    // neither the return to the castle nor a restart may credit them a second time.
    EXPECT_EQ(Holdings(), unopened);
    game.Tap("MainButton");
    const auto credited = Holdings();
    EXPECT_NE(credited, unopened);
    game.UntilScene("Castle");
    game.Wait(4);
    EXPECT_EQ(Holdings(), credited);
    // The setting is static and would outlive the test, so the old rate is put back before the
    // game starts again.
    Attack::KeyProduction = production;
    game.Restart();
    game.UntilScene("Castle");
    EXPECT_EQ(Holdings(), credited);
}

TEST_F(AttackResult, RetriesGrowDearerAndGemsMakeUpForMissingGold) {
    StartAndSurrender();
    int lastPrice = 0;
    for (int tries = 0; tries < 2; ++tries) {
        const int price = std::stoi(Result().RetryButtonText->GetText()), gold = UserData::GetPlayerGold();
        // Compares with the price before and stores the new one in the same step. The first round
        // compares with 0.
        EXPECT_GT(price, std::exchange(lastPrice, price));
        game.Tap("RetryButton");
        UntilRunning();
        EXPECT_EQ(UserData::GetPlayerGold(), gold - price);
        Surrender();
    }

    const int gems = UserData::GetPlayerGem();
    // One gold cannot pay for a third try. The prompt then sells the missing rest for a gem, and
    // the single gold is spent along with it, which is why 0 is left.
    UserData::Gold.ChangeTo(1);
    game.Tap("RetryButton");
    game.Tap("Pay");
    UntilRunning();
    EXPECT_EQ(UserData::GetPlayerGold(), 0);
    EXPECT_EQ(UserData::GetPlayerGem(), gems - 1);

    Surrender();
    game.Tap("CancleButton");
    game.Tap("DialogFinishAttack/BackButton");
    game.UntilScene("Castle");
}

TEST_F(AttackResult, TheGuideCostsGemsAloneAndNothingWhenTheyAreShort) {
    SearchFor(Defenders(1)[0]);
    StartAttack();
    // Set before the surrender, so that the recording is there when the result comes up with its
    // guide button.
    Land().Land.validationData = "a recording";
    Surrender();
    const int gems = UserData::GetPlayerGem(), gold = UserData::GetPlayerGold();
    const int price = std::stoi(Result().GhostButtonReqText->GetText());

    // One gem short of the price. Tapping Pay must change nothing: the offer stays on the screen
    // and the gems stay as they are.
    UserData::Gem.ChangeTo(price - 1);
    game.Tap("GhostButton");
    game.Tap("Pay");
    game.Wait(3);
    EXPECT_TRUE(game.Sees("GhostButton"));
    EXPECT_EQ(UserData::GetPlayerGem(), price - 1);

    UserData::Gem.ChangeTo(gems);
    game.Tap("GhostButton");
    // The question tells the price that a yes pays.
    EXPECT_THAT(DialogMessage::instance->Message->GetText(), testing::HasSubstr(std::to_string(price)));
    game.Tap("\"yes\"");
    UntilRunning();
    EXPECT_EQ(UserData::GetPlayerGem(), gems - price);
    // An ordinary retry costs gold, but the guided one is paid in gems alone.
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
    Surrender();
    EXPECT_TRUE(game.Sees("\"guide_active\""));
}

TEST_F(AttackResult, AFullRowWithoutAChestLeadsBackAndUsesNoKey) {
    StartAndSurrender();
    const int keys = UserData::Key();
    // Two answers that bring no chest: one that says so and one that names something else. Both
    // must lead to the back button, but only the first is explained to the player.
    for (const std::string chest : {"no_keys", "../../Heroes/Boy"}) {
        DialogFinishAttack::Fail();
        // Finish follows Fail, as the outcome of the run comes before what the row of stars has
        // earned.
        DialogFinishAttack::Finish(0, 0, chest, chestContentClass{}, 2, 4, true, 2, false);
        game.Tap("DoneButton");
        game.Until("DialogFinishAttack/BackButton");
        EXPECT_EQ(game.Sees("\"result_no_keys\""), chest == "no_keys");
        EXPECT_EQ(UserData::Key(), keys);
    }
}

// A run that earned stars but fell short of the bank is no victory, and its title must not read like the bank's.
TEST_F(AttackResult, TheTitleTellsAWinFromStarsWithoutTheBank) {
    StartAndSurrender();
    EXPECT_EQ(Result().AttackStateTxt->Key(), "unsuccess_attack");
    // Fail picks its title by this count: the surrender above had none and was called
    // unsuccessful, while a single star is enough for the other title.
    UIManagerDefense::instance->gainedStarsCount = 1;
    DialogFinishAttack::Fail();
    EXPECT_EQ(Result().AttackStateTxt->Key(), "success_attack");
    const std::string partial = Result().AttackStateTxt->GetText();
    DialogFinishAttack::ReachedBank();
    EXPECT_EQ(Result().AttackStateTxt->Key(), "bank_reached_attack");
    // Different keys could still be translated alike, so the visible texts are compared as well.
    EXPECT_NE(Result().AttackStateTxt->GetText(), partial);
}

TEST_F(AttackResult, AResultWithoutAChosenLandStillShowsAndLeads) {
    StartAndSurrender();
    // Takes away the land that the result refers to. The dialog must then fall back to a rate of
    // 0% and keep its way to the castle open.
    Attack::instance->SelectedLandToAttack = nullptr;
    DialogFinishAttack::Fail();
    game.Wait(2);
    EXPECT_EQ(Result().SuccessRateTxt->GetText(), "0%");
    game.Tap("CancleButton");
    game.Tap("DialogFinishAttack/BackButton");
    game.UntilScene("Castle");
}

TEST_F(AttackResult, CardsOfAChestThatWasLeftBehindAreKept) {
    StartAndSurrender();
    const int cards = UserData::GetItemUnlockInfo(101)->cards;
    // The player leaves first and the chest arrives afterwards, so its cards have to be credited
    // without anyone opening it.
    DialogFinishAttack::instance->OnClickBackToCastle();
    DialogFinishAttack::Finish(9, 9, "Chest1", chestContentClass{1, 0, 0, {{101, 1, 4}}}, 2, 4, true, 2, false);
    game.UntilScene("Castle");
    // The last number of the entry, 4, is its count of cards.
    EXPECT_EQ(UserData::GetItemUnlockInfo(101)->cards, cards + 4);
}

TEST_F(AttackResult, AFriendlyAttackIsRetriedForNothing) {
    SearchFor(Defenders(1)[0]);
    StartAttack();
    // Turns the attack into a friendly one while it runs. It must happen before the surrender,
    // which builds the result from it.
    Land().viewSource = ViewSource::ShareCode;
    const int gold = UserData::GetPlayerGold();
    // Surrenders directly and waits for the friendly label, because this result lacks the cancel
    // button and the gains of an ordinary one.
    PlayerHealthManager::instance->OnSurrender();
    game.Until("\"result_friendly\"");
    game.Wait(2);
    EXPECT_FALSE(game.Sees("CancleButton") || game.Sees("Gains"));
    game.Tap("RetryButton");
    UntilRunning();
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
}

TEST_F(AttackResult, AnOnlineAttackPromisesNoKeyAndOnlyAChestTakesOne) {
    // Someone with a land to be found.
    Defenders(1);
    const int keys = UserData::Key();
    ASSERT_GT(keys, 0);
    // Two attacks in a row, so that a key taken late, by the return to the castle or by the next
    // search, would show as well.
    for (int attack = 0; attack < 2; ++attack) {
        game.Tap("ZorvCenterButton");
        game.Tap("FindMatch");
        game.Until("ElixirToHealth/OnlineAttack");
        for (const Ref<Text>& text : ElixirToHealth::Instance->OnlineAttackButtonGO->Owner().GetAllInChildren<Text>()) {
            // Hidden texts may hold digits that the player does not see, so only visible ones are
            // checked.
            if (!text->Owner().ActiveInTree()) continue;
            EXPECT_FALSE(std::ranges::any_of(text->GetText(), ::isdigit)) << "a price: " << text->GetText();
        }
        game.Tap("ElixirToHealth/OnlineAttack");
        game.UntilScene("DefenseEditor");
        StartAttack();
        Surrender();
        EXPECT_EQ(UserData::Key(), keys);
        game.Tap("CancleButton");
        game.Tap("DialogFinishAttack/BackButton");
        game.UntilScene("Castle");
        game.Wait(2);
    }
    game.Restart();
    game.UntilScene("Castle");
    // After the restart the count must still be the same, so no key was taken behind the player's
    // back.
    EXPECT_EQ(UserData::Key(), keys);
}

TEST_F(AttackResult, TheKeyPromptSellsAFullSet) {
    const int gems = UserData::GetPlayerGem();
    AskForAnAttackWithoutKeys();
    game.Tap("BuyKeys");
    game.UntilScene("DefenseEditor");
    // The attack has begun, yet the set is still full, since starting one uses no key. The player
    // had none, so the whole capacity is paid for.
    EXPECT_EQ(UserData::Key(), Attack::KeysCapacity);
    EXPECT_EQ(UserData::GetPlayerGem(), gems - Attack::KeysCapacity * Attack::KeyPrice);
}

TEST_F(AttackResult, TheKeyPromptLetsThePlayerAttackAnyway) {
    const int gems = UserData::GetPlayerGem();
    AskForAnAttackWithoutKeys();
    game.Tap("AttackAnyway");
    game.UntilScene("DefenseEditor");
    // Going on without keys is free: the count stays at 0 instead of falling below it, and no gems
    // are taken.
    EXPECT_EQ(UserData::Key(), 0);
    EXPECT_EQ(UserData::GetPlayerGem(), gems);
}

}  // namespace
}  // namespace zorvers
