#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/witch.h"
#include "core/data/user_data.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/editor/defense.h"
#include "land/editor/inventory.h"
#include "net/dialog_set_email.h"
#include "net/settings_dialog_login.h"
#include "platform/storage/preferences.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "rewards/dialog_unlock.h"
#include "shop_social/dialog_rate.h"
#include "shop_social/global_chat.h"
#include "shop_social/shop.h"
#include "shop_social/shop_popup.h"
#include "support/journey.h"

namespace zorvers {
namespace {

bool Shown(const Component* dialog) { return dialog && dialog->Owner().ActiveInTree(); }

/// A dialog that opens over a panel and closes again leaves the panel in charge: its scene stays covered, and the
/// next Back key closes the panel and asks nothing of the scene beneath.
class OverAPanel : public testing::TestWithParam<const char*> {
protected:
    /// Opens the message box or the gem shop over whatever is open, and closes it by a tap.
    void OpenAndCloseOver() {
        if (std::string_view{GetParam()} == "message") {
            DialogMessage::Show("not_enough_gem", "ok", "sorry");
            game.Wait(0.5f);
            game.Tap("\"ok\"");
        } else {
            Shop::Show(ShopItemGroup::Gem);
            game.Wait(1);
            game.Tap("Shop/Close");
        }
        game.Wait(1);
    }

    Playtest game{{.veteran = true}};
};

TEST_P(OverAPanel, TheChatKeepsTheCastleCoveredAndTakesTheBackKey) {
    SettleCastle(game);
    game.Tap("OverlayButtons/Chat Button");
    game.Wait(1);
    ASSERT_TRUE(GlobalChat::instance->IsOpen());
    OpenAndCloseOver();
    EXPECT_TRUE(Castle::isModalShow) << "the chat is still open";
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_FALSE(GlobalChat::instance->IsOpen());
    EXPECT_FALSE(DialogMessage::IsShow())
        << "the Back key asked to quit: " << DialogMessage::instance->Message->GetText();
    EXPECT_FALSE(Castle::isModalShow);
}

TEST_P(OverAPanel, TheInventoryKeepsTheEditorCoveredAndTakesTheBackKey) {
    SettleCastle(game);
    OpenOwnLand(game);
    game.Tap("InventoryButton");
    game.Wait(1);
    ASSERT_TRUE(Shown(Inventory::instance.Get()));
    OpenAndCloseOver();
    EXPECT_TRUE(Defense::isModalShow) << "the inventory is still open";
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_FALSE(Shown(Inventory::instance.Get()));
    EXPECT_FALSE(DialogMessage::IsShow())
        << "the Back key asked to leave: " << DialogMessage::instance->Message->GetText();
    EXPECT_FALSE(Defense::isModalShow);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OverAPanel, testing::Values("message", "gem shop"));

/// A trap's card opened from the witch's panel or from the inventory covers the scene while it shows, even where the
/// panel beneath hides itself, and the Back key closes the card alone.
TEST(ACardOverAPanel, CoversTheSceneAndTakesTheBackKeyFirst) {
    for (const bool inEditor : {false, true}) {
        SCOPED_TRACE(inEditor ? "editor" : "castle");
        Playtest game{{.veteran = true}};
        SettleCastle(game);
        if (inEditor) {
            OpenOwnLand(game);
            game.Run("tap InventoryButton\nwait 1\ntap \"Common\"\nwait 1");
        } else {
            Witch::Show();
            game.Wait(1);
        }
        game.Tap(inEditor ? "\"Buzz Saw\"" : "Unlocked/Saw");
        game.Wait(1);
        // In the inventory, a tap on a card offers its commands first.
        if (inEditor) game.Run("tap Upgrade\nwait 1");
        ASSERT_TRUE(Shown(DialogUnlock::instance.Get()));
        const auto covered = [&] { return inEditor ? Defense::isModalShow : Castle::isModalShow; };
        EXPECT_TRUE(covered());
        game.PressKey(Key::Escape);
        game.Wait(1);
        EXPECT_FALSE(Shown(DialogUnlock::instance.Get()));
        EXPECT_TRUE(inEditor ? Shown(Inventory::instance.Get()) : Shown(Witch::instance.Get()))
            << "closed on one press";
        EXPECT_TRUE(covered());
        EXPECT_FALSE(DialogMessage::IsShow());
    }
}

/// The account's dialogs are no modal dialogs, but over the castle they cover it: its Back key asks nothing.
TEST(TheAccountDialogs, CoverTheCastle) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"e-mail", [] { DialogSetEmail::Show(); }}, {"sign-in", [] { SettingsDialogLogin::instance->Show(); }}};
    for (const auto& [name, open] : openings) {
        open();
        game.Wait(1);
        EXPECT_TRUE(Castle::isModalShow) << name;
        game.PressKey(Key::Escape);
        game.Wait(1);
        EXPECT_FALSE(DialogMessage::IsShow()) << name << ": " << DialogMessage::instance->Message->Key();
        DialogMessage::ForceClose();
        ReenterCastle(game);
    }
}

/// The first castle after the tutorial offers the league's bundle and asks for a rating; the rating waits for the
/// offer to be closed instead of opening under it.
TEST(DialogsThatNobodyAskedFor, WaitForTheScreenToBeFree) {
    Playtest game{{.veteran = true, .roadIndex = 3}};
    SettleCastle(game);
    game.Tap("Cup Holder");
    game.Tap(fmt::format("reward_{}/Ready", UserData::GetRoadIndex()));
    for (int taps = 0; !Shop::instance->hasLeagueBundle || Castle::isModalShow; ++taps) {
        ASSERT_LT(taps, 60) << DescribeUi();
        game.TapAt({640, 400});
        game.Wait(0.5f);
    }
    Preferences::SetInt("BundlePopup", 1);
    Preferences::SetInt("show_rate_end_tutorial", 1);
    ReenterCastle(game);

    const auto rating = [] { return Shown(DialogRate::instance.Get()); };
    const auto offer = [] { return Shown(ShopPopup::instance.Get()); };
    game.Until("the offer", offer);
    for (int frame = 0; frame < 300; ++frame, game.Frame()) ASSERT_FALSE(rating()) << "over the offer";
    game.Tap("ShopPopup/Dialog/Skip");
    game.Until("the rating", rating);
    EXPECT_FALSE(offer());
    EXPECT_TRUE(Castle::isModalShow);
    game.Tap("DialogRate/Panel/Close");
    game.Wait(1);
    EXPECT_FALSE(Castle::isModalShow);
}

}  // namespace
}  // namespace zorvers
