#pragma once

#include <gmock/gmock.h>

#include <tuple>

#include "core/data/user_data.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "shop_social/shop.h"

namespace zorvers::shop_play {

inline const Vec2 kEmptySpot{200, 120};

inline int CardCount() {
    int count = 0;
    for (const itemUnlockClass& card : UserData::instance->unlockedItems) count += card.cards;
    return count;
}

inline auto Holdings() {
    return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem(), UserData::GetPlayerElixir(), CardCount()};
}

inline bool RewardShown() {
    return DialogShowReward::instance->Owner().Active() || DialogOpenChest::OpenChestGO()->Active();
}

inline const Shop& TheShop() { return *Shop::instance; }

/// Taps away the reveal or the chest that a purchase brought.
inline void TapRewardsAway(Playtest& game) {
    game.Wait(1.5f);
    for (int taps = 0; RewardShown(); ++taps) {
        ASSERT_LT(taps, 400);
        game.TapAt(kEmptySpot);
        game.Wait(0.3f);
    }
    game.Wait(0.5f);
}

/// Opens the shop by a button of the castle and waits for its cards.
inline void OpenShop(Playtest& game, std::string_view button, std::string_view card) {
    game.Tap(button);
    game.Until(card);
    game.Until("the item list", [] { return !TheShop().ConnectionIndicator->Active(); });
    game.Wait(1.2f);
}

/// Drags the row of groups back to its start, then onward until a touch would reach the target.
inline void ScrollShopTo(Playtest& game, std::string_view target) {
    const auto reachable = [&] { return !Look(target).empty() && Look(target)[0].obstacle.empty(); };
    for (int drags = 0; drags < 4 && !reachable(); ++drags) game.Drag("200 400", "1200 400", 0.2f);
    for (int drags = 0; !reachable(); ++drags) {
        ASSERT_LT(drags, 12) << target << " never came into reach";
        game.Drag("1000 400", "400 400");
        game.Wait(0.8f);
    }
}

/// Collects the shop room by taps on the cup road, where it is the next reward; the first league's bundle comes with
/// it.
inline void CollectTheShopRoom(Playtest& game) {
    ASSERT_FALSE(TheShop().hasLeagueBundle);
    game.Tap("Cup Holder");
    game.Tap(fmt::format("reward_{}/Ready", UserData::GetRoadIndex()));
    // The room introduces itself first.
    for (int taps = 0; !game.Sees("ShopGroup/Shop Button") || !Look("ShopGroup/Shop Button")[0].obstacle.empty();
         ++taps) {
        ASSERT_LT(taps, 60) << DescribeUi();
        game.TapAt({640, 400});
        game.Wait(0.5f);
    }
    ASSERT_TRUE(TheShop().hasLeagueBundle);
}

inline void ExpectTheSameAfterARestart(Playtest& game) {
    game.Wait(0.5f);
    const auto before = Holdings();
    game.Restart();
    game.UntilScene("Castle");
    game.Wait(1);
    EXPECT_EQ(Holdings(), before);
}

}  // namespace zorvers::shop_play
