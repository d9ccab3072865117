/*
 * Plays the league bundle and the gems saved in the piggy bank through taps in a running game, and
 * checks that each pays out once and that a restart agrees. The bundle tests first collect the
 * shop room, since the bundle comes with it; the piggy test first wins an attack, since its bank
 * starts empty. A purchase is judged by Holdings taken just before the tap and again after the
 * rewards are tapped away. Restarts come last in each check, so that what is read afterwards no
 * longer rests on what the taps left in memory.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/ui/localize_text.h"
#include "platform/audio/audio_mixer.h"
#include "run/attack_journey.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_play.h"
#include "shop_social/shop_popup.h"

namespace zorvers {
namespace {

using shop_play::Holdings;
using shop_play::TheShop;

// Holdings only knows the total of cards, so this keeps the count for each item and lets a test
// find which one grew.
std::map<int, int> CardsByItem() {
    std::map<int, int> cards;
    for (const itemUnlockClass& card : UserData::instance->unlockedItems) cards[card.item_id] = card.cards;
    return cards;
}

/// The shop room is the reward that comes next on this player's cup road.
class ShopBundleTest : public testing::Test {
protected:
    // A failed assertion inside the helper leaves only the helper, so the test's own body still
    // runs on after it.
    void CollectTheShopRoom() { shop_play::CollectTheShopRoom(game); }

    // The helper taps the reward at the player's current road index, so this start has to stand
    // right before the shop room.
    Playtest game{{.veteran = true, .roadIndex = 3}};
};

TEST_F(ShopBundleTest, TheShopRoomBringsABundleThatIsBoughtOnceWithItsGiftCard) {
    CollectTheShopRoom();
    // Read before the purchase, while the shop still holds the bundle; the expected gold, gems and
    // rarity all come from here.
    const bundleClass bundle = Database::GetLeagueBundle(TheShop().LeagueBundle->userBundle.bundle_id);

    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "BundleCard/BuyBundle");
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    // Its button tells what it costs, which is nothing, as with the gem packs.
    EXPECT_TRUE(game.Sees("\"shop_get_free\""));
    const auto [gold, gems, elixir, cards] = Holdings();
    const auto cardsBefore = CardsByItem();
    game.Tap("BundleCard/BuyBundle");
    shop_play::TapRewardsAway(game);
    // The gift adds exactly one card; which item it belongs to is worked out below.
    EXPECT_EQ(Holdings(), std::tuple(gold + bundle.Gold, gems + bundle.Gem, elixir, cards + 1));
    const auto cardsAfter = CardsByItem();
    // An item missing from the earlier map counts as 0, so a gift that unlocks a new item (0 to 1)
    // is found just like one that adds to an owned item (4 to 5).
    const auto gift = std::ranges::find_if(cardsAfter, [&](const auto& card) {
        const auto before = cardsBefore.find(card.first);
        return card.second > (before == cardsBefore.end() ? 0 : before->second);
    });
    // Must stop the test here, because the next line dereferences the iterator.
    ASSERT_NE(gift, cardsAfter.end());
    // The bundle's card field names a rarity, not an item, so any item of that rarity is a right
    // gift.
    EXPECT_EQ(Database::GetItem(gift->first).rarity_type, bundle.card);
    EXPECT_FALSE(TheShop().hasLeagueBundle);

    shop_play::ExpectTheSameAfterARestart(game);
    // Equal totals could still hide a card that moved to another item, so the counts are compared
    // item by item.
    EXPECT_EQ(CardsByItem(), cardsAfter);
    EXPECT_FALSE(TheShop().hasLeagueBundle) << "a bought bundle is not offered again";
}

TEST_F(ShopBundleTest, ABundleThatRunsOutOnItsCardIsReportedAndNotOfferedAgain) {
    CollectTheShopRoom();
    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "BundleCard/BuyBundle");
    // As if the card had been watched for the whole of its time.
    Shop::instance->LeagueBundle->timeLeft = 0.5f;
    // Half a second is left on the card, so this wait carries it past zero with a second to spare.
    game.Wait(1.5f);
    EXPECT_FALSE(TheShop().hasLeagueBundle);
    EXPECT_FALSE(TheShop().Owner().Active());
    const auto holdings = Holdings();
    game.Restart();
    game.UntilScene("Castle");
    game.Wait(1);
    EXPECT_FALSE(TheShop().hasLeagueBundle) << "the server was told";
    EXPECT_EQ(Holdings(), holdings);
}

TEST_F(ShopBundleTest, ABundleThatRanOutBeforeTheLoginIsNeitherShownNorPoppedUp) {
    CollectTheShopRoom();
    const DateTime end = TheShop().LeagueBundle->userBundle.end_time;
    // Measured from the server's clock, with a minute on top: a bundle with an hour left skips
    // 3660 seconds.
    game.SkipTime(static_cast<float>(SecondsBetween(Database::instance->ServerClock, end) + 60));
    game.Restart();
    game.UntilScene("Castle");
    game.Wait(2);
    EXPECT_FALSE(TheShop().hasLeagueBundle);
    EXPECT_FALSE(ShopPopup::instance->IsShown);
    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    // The card may be active inside a hidden group, so it counts as shown only when both flags are
    // on.
    EXPECT_FALSE(TheShop().Groups[static_cast<std::size_t>(ShopItemGroup::SpecialOffers)]->Active() &&
                 TheShop().Contents[static_cast<std::size_t>(ShopItemType::LeagueBundle)]->Active());
}

class ShopPiggyTest : public AttackJourney {};

TEST_F(ShopPiggyTest, AWinFillsThePiggyBankAndTheShopEmptiesIt) {
    const std::string defender = Defenders(1).at(0);
    // With an empty bank at the start, whatever is saved later comes from the win.
    ASSERT_EQ(UserData::GetGemsInPiggyCount(), 0);
    Win(defender);
    game.Tap("DoneButton");
    game.Wait(3);
    game.Tap("DialogFinishAttack/BackButton");
    game.UntilScene("Castle");
    game.Wait(4);
    const int saved = UserData::GetGemsInPiggyCount();
    ASSERT_GT(saved, 0);

    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "PiggyCard/TakeGems");
    EXPECT_EQ(TheShop().PiggyItem->TxtAmount->GetText(), GroupedNumber(saved));
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    const auto [gold, gems, elixir, cards] = Holdings();
    game.Tap("PiggyCard/TakeGems");
    // Asked right after the tap, because TapRewardsAway lets seconds pass in which the clip could
    // end.
    EXPECT_TRUE(std::ranges::any_of(AudioMixer::Audible(),
                                    [](const AudibleClip& audible) { return audible.clip.Name() == "PiggyEmpty"; }));
    shop_play::TapRewardsAway(game);
    EXPECT_EQ(Holdings(), std::tuple(gold, gems + saved, elixir, cards));
    EXPECT_EQ(UserData::GetGemsInPiggyCount(), 0);

    shop_play::ExpectTheSameAfterARestart(game);
    EXPECT_EQ(UserData::GetGemsInPiggyCount(), 0);
    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "PiggyCard/TakeGems");
    EXPECT_EQ(TheShop().PiggyItem->TxtAmount->GetText(), "0");
    // Taken anew after the restart, so that the second tap is measured by itself.
    const int emptied = UserData::GetPlayerGem();
    game.Tap("PiggyCard/TakeGems");
    game.Wait(1);
    EXPECT_EQ(UserData::GetPlayerGem(), emptied) << "an empty piggy bank gives nothing";
}

}  // namespace
}  // namespace zorvers
