/*
 * Opens the castle's reward dialogs in a running game and checks that what they show is credited
 * once, at the right moment and for the right price. Tests show a dialog directly, then tap an
 * empty spot to move it on until it closes, at different speeds where haste could credit twice.
 * Gold, gems and cards live in static user data, so amounts are read before a step and compared
 * after it. Each test has its own Playtest, and some restart it to see that the amounts were
 * stored.
 */
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/ui/localize_text.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/timeline/director.h"
#include "playtest/playtest.h"
#include "rewards/dialog_card_upgrade.h"
#include "rewards/dialog_chest.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_pay_gem.h"
#include "rewards/dialog_show_reward.h"
#include "rewards/dialog_unlock.h"
#include "rewards/simulation.h"

namespace zorvers {
namespace {

constexpr int kSaw = 101;
const Vec2 kEmptySpot{200, 120};

class CastleRewards : public testing::Test {
protected:
    // A live reference into the user's data: assigning to it changes what the game sees, and a
    // copy is needed to remember an earlier state.
    static itemUnlockClass& Saw() { return *UserData::GetItemUnlockInfo(kSaw); }
    // The upgrade that the saw would take now. It depends on the current level, so a call after an
    // upgrade gives the following step.
    static const ItemUpgradesClass& NextStep() {
        return *Database::GetItemUpgrade(ItemRarity::rarity1, Saw().level + 1);
    }
    static int CardCount() {
        int count = 0;
        for (const itemUnlockClass& card : UserData::instance->unlockedItems) count += card.cards;
        return count;
    }
    // Gold, gems and the cards of all items together, compared as one value to show that nothing
    // else moved.
    static auto Holdings() { return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem(), CardCount()}; }
    static bool ChestIsOpen() { return DialogOpenChest::OpenChestGO()->Active(); }

    // Taps on until the condition holds, checking it before each tap, so a dialog that is already
    // closed gets none. The limit of 400 ends a dialog that stays open; its failure leaves this
    // helper, and the test itself runs on. A small pause hammers, a large one lets each animation
    // play.
    void TapUntil(const std::function<bool()>& done, float pause) {
        for (int taps = 0; !done(); ++taps) {
            ASSERT_LT(taps, 400);
            game.TapAt(kEmptySpot);
            game.Wait(pause);
        }
    }
    // Returns when the chest's object is inactive, which the tests take as the end of the opening.
    void TapChestShut(float pause = 0.3f) {
        TapUntil([] { return !ChestIsOpen(); }, pause);
    }
    // Waits a moment for pending changes to settle before it reads the amounts, then compares them
    // with those of a newly started game.
    void ExpectTheSameAfterARestart() {
        game.Wait(0.5f);
        const auto before = Holdings();
        game.Restart();
        game.UntilScene("Castle");
        EXPECT_EQ(Holdings(), before);
    }
    // A hold is a timeline that is still playing at speed 0: it waits for a tap and has not ended.
    void UntilHeld(const Director& director) {
        game.Until("the hold", [&] { return director.IsPlaying() && director.Speed() == 0; });
    }

    Playtest game{{.veteran = true}};
};

TEST_F(CastleRewards, ABoughtChestIsCreditedOnceHoweverItIsOpened) {
    const chestClass row =
        Database::GetChest(ChestType::ChestShop1, Database::GetActiveLeague(UserData::GetPlayerCups()));
    enum Way { kOneByOne, kHammering, kSkipButton };
    // The same chest is opened three times: with taps that wait for each entry, with taps far
    // faster than the animations, and by skipping. The amounts are read anew in each round, so a
    // double credit shows in its own round.
    for (const Way way : {kOneByOne, kHammering, kSkipButton}) {
        SCOPED_TRACE(way);
        const int gold = UserData::GetPlayerGold(), cards = CardCount();
        DialogChest::Show(row, 30, 1);
        game.Tap("BuyChest");
        game.Until("SkipAll");
        // Buying the chest credits nothing yet. The gold arrives by the time the chest has closed.
        EXPECT_EQ(UserData::GetPlayerGold(), gold);
        if (way == kSkipButton) game.Tap("SkipAll");
        TapChestShut(way == kHammering ? 0.02f : 0.3f);
        EXPECT_EQ(UserData::GetPlayerGold(), gold + row.gold);
        EXPECT_EQ(CardCount(), cards + row.card_count);
        EXPECT_FALSE(Castle::isModalShow);
    }
    ExpectTheSameAfterARestart();
}

TEST_F(CastleRewards, AChestOfOneEntryCanBeTappedAwayAndLeavesNothingToTheNext) {
    const int gold = UserData::GetPlayerGold();
    DialogOpenChest::Show("ChestDaily");
    // The second argument is the gold. With 70 of it and no cards the chest has a single entry, so
    // the first entry is also the last.
    DialogOpenChest::Init(1, 70, 0, {});
    TapChestShut();
    EXPECT_EQ(UserData::GetPlayerGold(), gold + 70);

    DialogOpenChest::Show("Chest1");
    game.Wait(2);
    // The chest is shown but has no contents yet. Skipping and 40 taps must leave it waiting in
    // its idle state, so that the contents set below still find it open.
    DialogOpenChest::instance->OnClickAllSkip();
    for (int i = 0; i < 40; ++i) game.TapAt(kEmptySpot);
    EXPECT_TRUE(DialogOpenChest::instance->myAnimator->IsIn("Nothing"));
    DialogOpenChest::Init(1, 0, 3, {});
    TapChestShut();
    // Still 70 more than at the start: the first chest's gold was not credited again with the
    // second.
    EXPECT_EQ(UserData::GetPlayerGold(), gold + 70);
}

TEST_F(CastleRewards, CardsCallToTheWitchOnlyWhileALevelIsLeft) {
    const int lastLevel = Database::GetItemUpgradeLastLevel(ItemRarity::rarity1);
    // At the last level further cards are of no use, so no notice is expected. At level 1 there is
    // an upgrade to come, and one is.
    for (const auto& [level, notice] : {std::pair{lastLevel, 0}, {1, 1}}) {
        Preferences::SetInt("NotifyWitch", 0);
        Saw() = {kSaw, level, 1};
        DialogOpenChest::Show("Chest2");
        DialogOpenChest::Init(1, 0, 0, {{kSaw, 1, 5000}});
        TapChestShut();
        EXPECT_EQ(Preferences::GetInt("NotifyWitch"), notice) << "chest, level " << level;

        // Cleared again, so that the notice of the chest cannot stand in for that of the reveal,
        // which credits cards on another path.
        Preferences::SetInt("NotifyWitch", 0);
        DialogShowReward::Show(Database::GetItem(kSaw), 5);
        TapUntil([] { return !DialogShowReward::instance->Owner().Active(); }, 0.3f);
        EXPECT_EQ(Preferences::GetInt("NotifyWitch"), notice) << "reveal, level " << level;
    }
}

TEST_F(CastleRewards, ANameThatIsNoChestReloadsTheCastleAndKeepsTheCards) {
    const Ref<DialogOpenChest> before = DialogOpenChest::instance;
    const int cards = CardCount();
    DialogOpenChest::Show("../Heroes/Boy");
    DialogOpenChest::Init(1, 0, 0, {{kSaw, 1, 2}});
    // The reference turns false when its object is destroyed, which shows that the scene was
    // really reloaded.
    game.Until("a new castle", [&] { return !before; });
    EXPECT_EQ(CardCount(), cards + 2);
}

TEST_F(CastleRewards, TheGemPromptPaysOnceAndOnlyForGold) {
    std::vector<bool> answers;
    // Shows the prompt and gives it time to open. Answers are gathered over all calls, so the list
    // also tells which prompts gave none.
    const auto ask = [&](int amount, ShopItemType type) {
        DialogPayGem::Show(
            "buy_missing", "no_gold", Database::GetIcon("Gold"), [&](bool paid) { answers.push_back(paid); }, amount,
            type);
        game.Wait(0.4f);
    };
    const auto [gold, gems, cards] = Holdings();
    ask(376, ShopItemType::Gold);
    // Leaving with the back key gives no answer, so four prompts end up with three answers.
    game.PressKey(Key::Escape);
    game.UntilGone("Pay");
    ask(376, ShopItemType::Gold);
    game.Tap("Pay");
    // A second click on a prompt that has been paid already. It must neither answer nor charge
    // again.
    DialogPayGem::instance->Clicked(0);
    // The prompt sells gold only, so asking for gems is answered with false.
    ask(2, ShopItemType::Gem);
    game.Tap("Pay");
    // Gold costs a gem for each 150 or part of it. This amount needs one gem more than the player
    // had at the start, so the payment fails.
    ask(150 * (gems + 1), ShopItemType::Gold);
    game.Tap("Pay");
    EXPECT_THAT(answers, testing::ElementsAre(true, false, false));
    // 376 divided by 150 is a little over 2.5, rounded up to 3 gems, paid once.
    EXPECT_EQ(Holdings(), std::tuple(gold + 376, gems - 3, cards));
    ExpectTheSameAfterARestart();
}

TEST_F(CastleRewards, ACardIsUpgradedOnceHoweverFastThePlayerTaps) {
    for (const float pause : {0.01f, 0.5f}) {
        SCOPED_TRACE(pause);
        // Copied, because the reference from Saw() would show the new level and cards after the
        // upgrade.
        const itemUnlockClass before = Saw();
        const ItemUpgradesClass step = NextStep();
        // The upgrade has to be affordable in cards in both rounds, or the taps below would test
        // nothing.
        ASSERT_GE(before.cards, step.upgrade_count);
        const int gold = UserData::GetPlayerGold(), xp = UserData::DebugMenuGetXpTotal();
        DialogUnlock::Show(Database::GetItem(kSaw), true);
        game.Tap("UpgradeButton");
        const DialogCardUpgrade& levelUp = *DialogCardUpgrade::instance;
        // The taps come 0.01 or 0.5 apart, and however many are needed to close the dialog, the
        // level may rise by one only.
        TapUntil([&] { return !levelUp.Owner().Active(); }, pause);
        EXPECT_EQ(levelUp.TxtLevel->GetText(), fmt::format("Level {}", before.level + 1));
        EXPECT_EQ(Saw().level, before.level + 1);
        EXPECT_EQ(Saw().cards, before.cards - step.upgrade_count);
        const ItemUpgradesClass& after =
            *Database::GetItemUpgrade(Database::GetItem(kSaw).rarity_type, Saw().level + 1);
        // The meter shows the cards left over against what the next step needs. With 12 cards and
        // a step of 10 it would begin with 2.
        EXPECT_EQ(levelUp.meter.text->GetText(), fmt::format("{}/{}", Saw().cards, after.upgrade_count));
        EXPECT_EQ(UserData::GetPlayerGold(), gold - step.upgrade_cost);
        EXPECT_EQ(UserData::DebugMenuGetXpTotal(), xp) << "it is credited when its icons land";
        game.Wait(4);
        // Experience comes later than the rest, once the icons have arrived. The wait also keeps
        // it out of the next round's starting value.
        EXPECT_EQ(UserData::DebugMenuGetXpTotal(), xp + step.upgrade_xp);
    }
    ExpectTheSameAfterARestart();
}

TEST_F(CastleRewards, AnUpgradeNeedsItsCardsAndBuysItsMissingGold) {
    // Leaves the saw one card short and keeps the real count, which is put back for the second
    // half.
    const int cards = std::exchange(Saw().cards, NextStep().upgrade_count - 1);
    DialogUnlock::Show(Database::GetItem(kSaw), true);
    game.Tap("UpgradeButton");
    game.Until("\"more_cards\"");
    game.Tap("\"ok\"");

    Saw().cards = cards;
    // One gold short this time. The prompt buys exactly that one, and the upgrade then spends
    // everything, so 0 is left.
    UserData::Gold.ChangeTo(NextStep().upgrade_cost - 1);
    DialogUnlock::Show(Database::GetItem(kSaw), true);
    game.Tap("UpgradeButton");
    game.Tap("Pay");
    EXPECT_TRUE(DialogCardUpgrade::instance->Owner().Active());
    EXPECT_EQ(UserData::GetPlayerGold(), 0);
}

TEST_F(CastleRewards, EveryTrapHasAPreviewOfMeshesAloneAndTextsThatFit) {
    for (const itemsClass& item : Database::instance->items) {
        if (!item.IsTrap()) continue;
        SCOPED_TRACE(item.name);
        DialogUnlock::Show(item, true);
        game.Wait(0.3f);
        const Object& holder = *DialogUnlock::instance->TrapModelHolder;
        // Needed besides the comparison below, which an empty holder would pass with 0 equal to 0.
        EXPECT_THAT(holder.GetAllInChildren<Component>(), testing::Not(testing::IsEmpty()));
        // Equal counts mean that every component of the preview is a renderer, so no behaviour of
        // the trap came along with its model.
        EXPECT_EQ(holder.GetAllInChildren<Component>().size(), holder.GetAllInChildren<Renderer>().size());
        EXPECT_THAT(TextFaults(), testing::IsEmpty());
    }
}

TEST_F(CastleRewards, ABundleIsRevealedPartByPartAndOnlyTapsInAHoldCount) {
    const DialogShowReward& reveal = *DialogShowReward::instance;
    // Once with a card to end on and once without, where the dialog must close right after the
    // second amount.
    for (const itemsClass* gift : {&Database::GetItem(kSaw), static_cast<const itemsClass*>(nullptr)}) {
        const int gold = UserData::GetPlayerGold();
        DialogShowReward::Show(40, 900, gift);
        // The test itself adds the gold, after Show, and the total on display must end at the new
        // sum.
        UserData::Gold.ChangeDelta(900);
        for (const char* amount : {"+40", "+900"}) {
            game.Wait(0.5f);
            // This tap comes before the hold and must not count. If it did, the amount would be
            // passed over before it is read below.
            game.TapAt(kEmptySpot);
            UntilHeld(*reveal.CardHolder);
            // The hold must outlast the wait: it ends with a tap and not by itself.
            game.Wait(2);
            EXPECT_EQ(reveal.TxtAmount->GetText(), amount);
            game.TapAt(kEmptySpot);
        }
        EXPECT_EQ(reveal.TxtValueHolder->GetText(), GroupedNumber(gold + 900));
        if (gift) {
            UntilHeld(*reveal.ItemHolder);
            EXPECT_EQ(reveal.TxtRoadmapItemName->Key(), "Saw");
            game.TapAt(kEmptySpot);
        }
        game.Wait(0.5f);
        EXPECT_FALSE(reveal.Owner().Active());
    }
}

TEST_F(CastleRewards, TheChestCardShowsOnlyItsGuaranteesAndSellsNothingWithoutGems) {
    chestClass row = Database::GetChest(ChestType::ChestShop1, 1);
    const DialogChest& card = *DialogChest::instance;
    const auto slotsShown = [&](int rare, int epic, int legendary) {
        row.garantee2 = rare, row.garantee3 = epic, row.garantee4 = legendary;
        // The price is one gem more than the player owns, so the card left open by the last call
        // cannot be bought.
        DialogChest::Show(row, UserData::GetPlayerGem() + 1, 1);
        std::string shown;
        // Makes one string of the slots from left to right, with a dash for each that is hidden.
        for (const Ref<Text>& count : card.GaranteeTexts) shown += count->IsRunning() ? count->GetText() : "-";
        return shown;
    };
    // With only the middle guarantee set no slot shows at all. With 2, 0 and 1 the outer two show
    // and the middle one stays hidden.
    EXPECT_EQ(slotsShown(0, 1, 0), "---");
    EXPECT_EQ(slotsShown(2, 0, 1), "x2-x1");
    const auto before = Holdings();
    game.Tap("BuyChest");
    game.Wait(1);
    EXPECT_EQ(Holdings(), before);
}

TEST_F(CastleRewards, TheSimulationAsksOnceAfterItsChainHasRunOut) {
    auto& tool = Object::Create("Simulation").Add<Simulation>();
    // Set before the first frame, so the tool starts from this number.
    tool.counter = 962;
    game.Frame();
    // The first press carries the counter from 962 to 965 in one go. From there the next press
    // adds just one, as nothing is left to follow.
    for (const int sent : {965, 966}) {
        game.PressKey(Key{85});
        game.Wait(1);
        EXPECT_EQ(tool.counter, sent);
    }
}

}  // namespace
}  // namespace zorvers
