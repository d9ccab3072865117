#include <gmock/gmock.h>

#include "castle/hud.h"
#include "castle/quest.h"
#include "core/ui/modal.h"
#include "monkey/monkey.h"
#include "shop_social/dialog_rate.h"
#include "shop_social/dialog_update_changes.h"
#include "shop_social/global_chat.h"
#include "support/journey.h"

namespace zorvers {
namespace {

using testing::IsEmpty;

/// The monkey sees when the screens disagree: here a panel whose cover another screen took away, as a closing dialog
/// once did, and two dialogs that opened by themselves at once.
class MonkeyScreens : public testing::Test {
protected:
    MonkeyScreens() { SettleCastle(game); }

    Playtest game{{.veteran = true}};
};

TEST_F(MonkeyScreens, SeeAPanelThatNoLongerCoversItsScene) {
    game.Tap("OverlayButtons/Chat Button");
    game.Wait(1);
    ASSERT_TRUE(SceneCovered());
    EXPECT_THAT(ScreenDisagreements(), IsEmpty());

    modal::Close(*GlobalChat::instance);
    EXPECT_THAT(ScreenDisagreements(), testing::ElementsAre(testing::HasSubstr("still takes touches")));
    EXPECT_TRUE(SceneCovered()) << "the chat still shows";
    game.PressKey(Key::Escape);
    game.Wait(0.5f);
    EXPECT_TRUE(AsksToLeave()) << "the fault that the monkey's Back looks for";
}

TEST_F(MonkeyScreens, SeeTheHudOverAnOpenPanel) {
    game.Run("tap Clown Room\ntap CastleCommands/Command1\nwait 1");
    EXPECT_THAT(ScreenDisagreements(), IsEmpty());
    // As a dialog that closed over the panel once brought the HUD back.
    hud::Show(*Quest::instance);
    game.Wait(0.5f);
    EXPECT_THAT(ScreenDisagreements(), testing::ElementsAre(testing::HasSubstr("the HUD shows over the quests")));
}

TEST_F(MonkeyScreens, SeeTwoDialogsThatNobodyAskedFor) {
    DialogUpdateChanges::Show();
    game.Wait(1);
    EXPECT_THAT(ScreenDisagreements(), IsEmpty());
    DialogRate::instance->ShowProcess();
    game.Wait(1);
    EXPECT_THAT(ScreenDisagreements(), testing::ElementsAre(testing::HasSubstr("opened over another dialog")));
}

}  // namespace
}  // namespace zorvers
