#include <gmock/gmock.h>

#include <functional>

#include "castle/quest.h"
#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "core/data/user_data.h"
#include "platform/ui/text.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "rewards/dialog_unlock.h"
#include "shop_social/global_chat.h"
#include "shop_social/shop.h"
#include "support/journey.h"

namespace zorvers {
namespace {

bool Shown(const Component* screen) { return screen && screen->Owner().ActiveInTree(); }

/// The HUD as the player sees it: the counters and the castle's buttons.
bool HudShown(const Playtest& game) { return game.Sees("Gold Holder") || game.Sees("ZorvCenterButton"); }

class Hud : public testing::Test {
protected:
    Hud() { SettleCastle(game); }

    Playtest game{{.veteran = true}};
};

/// The castle sets its counters out whenever its data arrives. Over an open panel that changes what comes back when
/// the panel closes, not what shows meanwhile.
TEST_F(Hud, StaysHiddenOverAPanelWhileTheSceneArrangesItsCounters) {
    game.Run("tap Clown Room\ntap CastleCommands/Command1\nwait 1");
    ASSERT_TRUE(Shown(Quest::instance.Get()));
    ASSERT_FALSE(HudShown(game));
    UIManager::instance->ShowOverlay(true, true);
    UIManager::instance->AppearRightsideGo();
    game.Wait(1);
    EXPECT_FALSE(HudShown(game)) << "the HUD shows over the quests:\n" << DescribeUi();
    game.Tap("Quest/Slider/Panel/Close");
    game.Wait(1);
    EXPECT_TRUE(game.Sees("Gold Holder"));
    EXPECT_TRUE(game.Sees("Cup Holder"));
    EXPECT_TRUE(game.Sees("ZorvCenterButton"));
}

/// The witch's panel steps aside for a trap's card and comes back when it closes; the card has counters of its own,
/// so the HUD stays away until the panel has closed as well.
TEST_F(Hud, StaysHiddenWhileACardStandsInForThePanelBeneath) {
    game.Run("tap Witch Room\ntap CastleCommands/Command1\nwait 1\ntap Unlocked/Saw\nwait 1");
    ASSERT_TRUE(Shown(DialogUnlock::instance.Get()));
    ASSERT_FALSE(Shown(Witch::instance.Get()));
    EXPECT_FALSE(HudShown(game)) << "under the card";
    game.PressKey(Key::Escape);
    game.Wait(1);
    ASSERT_TRUE(Shown(Witch::instance.Get()));
    EXPECT_FALSE(HudShown(game)) << "over the panel";
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_TRUE(HudShown(game)) << DescribeUi();
    EXPECT_FALSE(Castle::isModalShow);
}

/// The card room's own counters write their numbers as the HUD writes them, with a space before the thousands.
TEST_F(Hud, TheCardRoomsCountersGroupTheirDigitsAsTheHudDoes) {
    ASSERT_EQ(UserData::GetPlayerGold(), 50000);
    ASSERT_EQ(UserData::GetPlayerGem(), 2000);
    EXPECT_TRUE(game.Sees("\"50 000\""));
    EXPECT_TRUE(game.Sees("\"2 000\""));
    game.Run("tap Witch Room\ntap CastleCommands/Command1\nwait 1");
    ASSERT_TRUE(Shown(Witch::instance.Get()));
    EXPECT_EQ(Witch::instance->CurrentGold->GetText(), "50 000");
    EXPECT_EQ(Witch::instance->CurrentGem->GetText(), "2 000");
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
}

/// The chat lies over the counters of gold, gems and elixir alone, and they stay away behind it whatever opens and
/// closes over it.
TEST_F(Hud, KeepsTheChatsCountersAwayUntilTheChatCloses) {
    game.Tap("OverlayButtons/Chat Button");
    game.Wait(1);
    ASSERT_TRUE(GlobalChat::instance->IsOpen());
    EXPECT_FALSE(game.Sees("Gold Holder"));
    EXPECT_TRUE(game.Sees("Cup Holder"));
    Shop::Show(ShopItemGroup::Gem);
    game.Wait(1);
    game.Tap("Shop/Close");
    game.Wait(1);
    UIManager::instance->AppearRightsideGo();
    game.Wait(1);
    EXPECT_FALSE(game.Sees("Gold Holder")) << "over the chat";
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_TRUE(game.Sees("Gold Holder"));
}

}  // namespace
}  // namespace zorvers
