#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/room.h"
#include "castle/witch.h"
#include "core/data/database.h"
#include "journeys/journey_play.h"
#include "platform/ui/canvas.h"
#include "rewards/dialog_card_upgrade.h"
#include "rewards/dialog_open_chest.h"
#include "shop_social/shop_play.h"
#include "tutorial/introducing.h"
#include "tutorial/tutorial_walk.h"

namespace zorvers {
namespace {

using namespace journey;
using testing::IsEmpty;

// A new player from the first scene through the whole tutorial, then a day of ordinary play: an online attack won, its
// chest opened, a card upgraded, gold bought in the shop, a reward of the cup road taken, and a restart that finds
// every balance as it was.
TEST(NewPlayerJourney, FromTheFirstSceneThroughADayOfPlay) {
    const TemporaryFolder folder;
    const std::vector<std::string> defenders{MakeDefender(folder.path, "first"), MakeDefender(folder.path, "second")};
    Playtest game{{.dataDir = folder.path, .profile = "newcomer"}};

    TutorialWalk{game, {.name = "NewPlayer", .skips = true, .shots = {}}}.PlayThrough();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    game.UntilScene("Castle", 40);
    game.Wait(7);

    // Online attacks, won, until the cups open the next rewards of the road.
    for (const std::string& defender : defenders) {
        const int cups = UserData::GetPlayerCups(), gold = UserData::GetPlayerGold();
        SearchFor(game, defender);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        RunAttack(game);
        ASSERT_TRUE(Is(PlayerSituation::End)) << "the attack on " << defender << " is lost";
        LeaveResult(game);
        EXPECT_GT(UserData::GetPlayerCups(), cups);
        EXPECT_GT(UserData::GetPlayerGold(), gold);
    }

    // The next two rewards of the cup road: gold, whose lesson leads to the editor, and the shop's room.
    ASSERT_EQ(UserData::GetRoadIndex(), 2);
    auto before = Purse();
    game.Run("tap Cup Holder\nwait 1.5\ntap reward_2");
    TapOnUntil(game, {}, [] { return static_cast<bool>(Introducing::instance); });
    game.Run("tap BG/ZorvCenterButton\ntap DefenseButton\nuntil scene DefenseEditor\nwait 3");
    game.Run("tap BackToCastleButton\ntap \"yes\"\nuntil scene Castle\nwait 4");
    EXPECT_EQ(UserData::GetRoadIndex(), 3);
    EXPECT_GT(UserData::GetPlayerGold(), std::get<0>(before));
    game.Run("tap Cup Holder\nwait 1.5\ntap reward_3");
    game.Until(
        "the shop's room", [] { return Castle::SelectedRoom && Castle::SelectedRoom->Kind == RoomKind::Shop; }, 60);
    game.Wait(2);
    EXPECT_EQ(UserData::GetRoadIndex(), 4);

    // Gold bought with gems in the shop, and a chest bought there and opened card by card.
    shop_play::OpenShop(game, "ShopGroup/Gold Plus", "gold_shop1");
    const auto [goldBefore, gemsBefore, elixirBefore, cardsBefore] = shop_play::Holdings();
    game.Tap("gold_shop1/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    shop_play::TapRewardsAway(game);
    const auto [goldBought, gemsLeft, elixirKept, cardsKept] = shop_play::Holdings();
    EXPECT_GT(goldBought, goldBefore);
    EXPECT_LT(gemsLeft, gemsBefore);
    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "ChestShop1/Buy");
    game.Tap("ChestShop1/Buy");
    game.Tap("BuyChest");
    game.Until("the chest", [] { return DialogOpenChest::OpenChestGO()->Active(); });
    shop_play::TapRewardsAway(game);
    EXPECT_GT(std::get<3>(shop_play::Holdings()), cardsKept) << "the chest brought no card";
    EXPECT_THAT(TextFaults(), IsEmpty());
    // The chest, once open, leaves the shop for the castle.
    EXPECT_FALSE(shop_play::TheShop().Owner().Active());
    // The wheel zooms the castle out again.
    game.Wheel("640 300", -6);
    game.Wait(2);

    // A card upgraded at the witch's, with the cards and gold that the day brought.
    const auto upgradable = [] {
        for (const itemUnlockClass& card : UserData::instance->unlockedItems) {
            const ItemUpgradesClass* step =
                Database::GetItemUpgrade(Database::GetItem(card.item_id).rarity_type, card.level + 1);
            if (step && card.cards >= step->upgrade_count && UserData::GetPlayerGold() >= step->upgrade_cost)
                return std::optional{card};
        }
        return std::optional<itemUnlockClass>{};
    };
    const std::optional<itemUnlockClass> card = upgradable();
    ASSERT_TRUE(card) << "no card can be upgraded";
    game.Run(fmt::format("tap Witch Room\ntap Command1\ntap Unlocked/{}\ntap UpgradeButton",
                         Database::GetItem(card->item_id).name));
    TapOnUntil(game, {}, [] { return !DialogCardUpgrade::instance->Owner().Active(); });
    EXPECT_EQ(UserData::GetItemUnlockInfo(card->item_id)->level, card->level + 1);
    game.Wait(4);
    // Back in the castle, and then the same again.
    TapOnUntil(game, {"Witch/Close", "CloseBtn"},
               [] { return !Witch::instance || !Witch::instance->Owner().ActiveInTree(); });
    game.Wait(2);
    game.Shot(std::filesystem::temp_directory_path() / "journeys" / "new_player_castle.png");
    const auto held = Purse();
    const int level = UserData::GetItemUnlockInfo(card->item_id)->level;
    game.Restart();
    game.UntilScene("Castle");
    EXPECT_EQ(Purse(), held);
    EXPECT_EQ(UserData::GetItemUnlockInfo(card->item_id)->level, level);
    EXPECT_EQ(UserData::GetRoadIndex(), 4);
}

}  // namespace
}  // namespace zorvers
