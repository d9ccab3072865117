/*
 * Drives the land editor through the taps and drags of a playtest, after one plain test of the
 * list of edits that a save sends. The fixture opens the player's own land, and its helpers build
 * a ledge with a saw, save, and restart into the draft. The tests act mostly by touch and then
 * read the outcome from state shared across the client: the wall's cells, the selected item, the
 * player's balances and whether the land is validated. Restarting before such a check shows what
 * the server kept instead of what the client remembers.
 */
#include <gmock/gmock.h>

#include "core/data/user_data.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "land/item.h"
#include "land/wall.h"
#include "net/service.h"
#include "platform/link/client.h"
#include "platform/render/camera.h"
#include "platform/storage/profile.h"
#include "platform/ui/button.h"
#include "shop_social/shop.h"
#include "support/journey.h"

namespace zorvers {
namespace {

using testing::ElementsAre;

// Negative ids mark items that the server has not numbered yet. Moving -1000 rewrites its pending
// insert from (1, 2) to (8, 9) and adds no update, and removing -1001 erases its insert
// altogether. For the saved item 7 the second update replaces the first, but its removal is listed
// after that update and does not cancel it.
TEST(SaveListTest, KeepsOneRecordForEachItemAndNoTraceOfOneThatWasNeverSaved) {
    SaveList list;
    list.Insert(-1000, 101, {1, 2});
    list.Insert(-1001, 1, {3, 4});
    list.Update(7, {5, 6});
    list.Update(-1000, {8, 9});
    list.Update(7, {10, 11});
    list.Remove(-1001);
    list.Remove(7);
    EXPECT_THAT(list.Take(), ElementsAre(ElementsAre("Insert", "-1000", "101", "8", "9"),
                                         ElementsAre("Update", "7", "10", "11"), ElementsAre("Remove", "7")));
}

class EditorTest : public testing::Test {
protected:
    // The body may use `game` although it is declared last, because members are initialized before
    // the constructor's body runs.
    EditorTest() { OpenOwnLand(game); }

    // Gives an empty reference for a free cell, so a test checks the result before it reads
    // through it.
    static Ref<Item> At(Vec2 tile) { return Wall::instance->GetItem(RoundToInt(tile.x), RoundToInt(tile.y)); }
    /// Taps the item, then drags it so that its lower left cell comes to `to`, and keeps the finger down.
    void Lift(Vec2 from, Vec2 to) {
        // Read before the drag, while the item can still be found at `from`. The same size goes
        // into both screen points, so the item shifts by exactly `to` minus `from`.
        const Vec2 size = At(from)->TileSize;
        game.TapAt(ScreenPointOfTile(from, size));
        game.Wait(0.3f);
        // The second touch, on the item that the tap has selected, starts the drag. The caller
        // must end it with TouchUp, and can look at the state in the middle of the drag before
        // that.
        game.TouchDownAt(ScreenPointOfTile(from, size));
        game.TouchMoveTo(ScreenPointOfTile(to, size));
    }
    /// A ledge in the air above the gate, with a saw on it.
    void BuildLedge() {
        // The ledge goes first, since a saw dropped at kSaw with nothing below it cannot land.
        DragFromInventory(game, "Platform", kLedge);
        DragFromInventory(game, "Saw", kSaw);
    }
    // The editor is loaded anew after the save, so items must be looked up again with At.
    void SaveAndReopenDraft() {
        game.Run("tap SaveButton\ntap \"ok\"\nwait 1\nuntil scene DefenseEditor\nuntil ValidateButton\nwait 3");
    }
    // The restart drops the client's memory, so the layout seen afterwards is the one that the
    // server stored.
    void RestartIntoDraft() {
        game.Restart();
        OpenOwnLand(game);
        game.Run("tap DraftTabButton\nwait 1\nuntil scene DefenseEditor");
    }

    // The saw's row, 14, is the one right above the ledge's, 13.
    const Vec2 kLedge{8, 13}, kSaw{9, 14};
    Playtest game{{.veteran = true}};
};

TEST_F(EditorTest, ItemsAreBoughtSavedValidatedByARunAndLaterFillUpAndAreRepaired) {
    const int goldBefore = UserData::GetPlayerGold();
    BuildLedge();
    const int gold = UserData::GetPlayerGold();
    // Gold leaves the balance as items are placed, before any save.
    EXPECT_EQ(gold, goldBefore - At(kLedge)->BuildPrice - At(kSaw)->BuildPrice);
    SaveAndReopenDraft();
    EXPECT_FALSE(DefenseData::ValidatedLand());

    game.Tap("ValidateButton");
    RunUntil(game, "MainButton");
    game.Run("tap MainButton\nuntil scene Castle\nrestart");
    OpenOwnLand(game);
    EXPECT_TRUE(DefenseData::ValidatedLand());
    ASSERT_TRUE(At(kSaw));
    EXPECT_EQ(At(kSaw)->itemName, "Saw");
    // Still the same after a restart, so the server charged what the client had shown.
    EXPECT_EQ(UserData::GetPlayerGold(), gold);

    // Twenty days in seconds, long enough for the saw to fill up and break.
    game.SkipTime(20 * 24 * 3600);
    game.Restart();
    OpenOwnLand(game);
    ASSERT_TRUE(At(kSaw)->broken);
    // Computed before the tap, which empties the saw's elixir into the player's balance.
    const int expected = UserData::GetPlayerElixir() + At(kSaw)->itemElixir;
    EXPECT_TRUE(game.Sees("ElixirBubble"));
    game.TapAt(ScreenPointOfTile(kSaw, At(kSaw)->TileSize));
    EXPECT_FALSE(At(kSaw)->broken);
    EXPECT_EQ(UserData::GetPlayerElixir(), expected);
    // The second restart proves that the server recorded the collection too.
    game.Restart();
    EXPECT_EQ(UserData::GetPlayerElixir(), expected);
}

/// The Validate button tells what the land needs; it does not speak of a test run that the player has not made.
TEST_F(EditorTest, TheValidateButtonSaysWhatTheLandNeeds) {
    const auto press = [&] {
        game.Tap("ValidateButton");
        game.Until("\"ok\"");
        // The key is compared instead of the shown text, so the test does not depend on the
        // language. It is read before the tap on "ok" closes the dialog.
        const std::string said = DialogMessage::instance->Message->Key();
        game.Tap("\"ok\"");
        game.Wait(0.5f);
        return said;
    };
    // The three answers follow from two facts, whether the land is validated and whether it has
    // unsaved edits. Validated without edits is up to date, validated with edits asks to save the
    // changes, and a draft with edits asks to save first.
    ASSERT_TRUE(DefenseData::ValidatedLand());
    EXPECT_EQ(press(), "validate_up_to_date");
    DragFromInventory(game, "Platform", kLedge);
    EXPECT_EQ(press(), "validate_save_changes");
    SaveAndReopenDraft();
    ASSERT_FALSE(DefenseData::ValidatedLand());
    DragFromInventory(game, "Saw", kSaw);
    EXPECT_EQ(press(), "validate_save_first");
}

TEST_F(EditorTest, DiscardingReturnsTheGoldAndATrapDroppedInTheAirIsRefunded) {
    const int gold = UserData::GetPlayerGold();
    DragFromInventory(game, "Saw", kSaw);
    // There is no ledge under the saw here, so it hangs in the air, bought but unable to land.
    EXPECT_FALSE(Defense::selectedItem->Landable);
    game.Run("tap \"remove\"\ntap \"yes\"\nwait 0.5");
    EXPECT_EQ(UserData::GetPlayerGold(), gold);

    BuildLedge();
    game.Run("tap DiscardButton\ntap \"yes\"\nwait 1\nuntil scene DefenseEditor");
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
    EXPECT_FALSE(At(kLedge));
}

TEST_F(EditorTest, AnItemThatCostsMoreGemsThanThePlayerHasOpensTheShopInstead) {
    DragFromInventory(game, "Platform", kLedge);
    UserData::Gem.ChangeTo(0);
    DragFromInventory(game, "Statue", kSaw);
    // The instance is tested first because the shop may not exist yet while this is polled.
    game.Until("the shop", [] { return Shop::instance && Shop::instance->Owner().ActiveInTree(); });
    EXPECT_FALSE(At(kSaw));
    EXPECT_EQ(UserData::GetPlayerGem(), 0);
    game.Run("key Back\nwait 1");
    EXPECT_FALSE(Shop::instance->Owner().ActiveInTree());
    // Back where the player was, in the open inventory.
    EXPECT_TRUE(game.Sees("Statue Card"));
}

TEST_F(EditorTest, TheArrowsOfASelectedTrapMoveItAndATapOnThemReachesNothingBehind) {
    BuildLedge();
    SaveAndReopenDraft();
    const Ref<Item> saw = At(kSaw);
    ASSERT_TRUE(saw);
    game.TapAt(ScreenPointOfTile(kSaw, saw->TileSize));
    game.Wait(0.3f);
    ASSERT_TRUE(Defense::selectedItem == saw);
    // Looked up on each call, since the arrows move along with the saw.
    const auto arrow = [&](const char* name) {
        return Camera::Main()->WorldToScreen(saw->arrowRoot->Find(name)->Position());
    };
    // The lower arrow lies over the ledge that the saw stands on.
    game.TapAt(arrow("arrowYMinus"));
    game.Wait(0.3f);
    EXPECT_TRUE(Defense::selectedItem == saw);
    const float x = saw->Owner().Position().x;
    const Vec2 from = arrow("arrowXPlus");
    game.TouchDownAt(from);
    // Moves the finger by the screen distance between two tiles that are two columns apart, added
    // to where it took hold of the arrow. The result does not depend on the zoom.
    game.TouchMoveTo(from + ScreenPointOfTile(kSaw + Vec2{2, 0}, saw->TileSize) -
                     ScreenPointOfTile(kSaw, saw->TileSize));
    // One column is one unit of the world, so two tiles add 2 to x. The check comes before the
    // finger is lifted.
    EXPECT_NEAR(saw->Owner().Position().x, x + 2, 0.01f);
    game.TouchUp();
}

TEST_F(EditorTest, ATrapsCardShowsItsOwnCountersInPlaceOfTheEditors) {
    // The last tap opens the card, which brings a gem counter of its own. The editor's counter has
    // to be hidden meanwhile and return once the card is closed.
    game.Run("tap InventoryButton\nwait 1\ntap \"Common\"\nwait 1\ntap \"Buzz Saw\"\nwait 1\ntap Upgrade\nwait 1");
    ASSERT_TRUE(game.Sees("DialogUnlock/Gem"));
    EXPECT_FALSE(game.Sees("Overlay/Gem Holder"));
    game.Run("tap DialogUnlock/Panel/Close\nwait 1");
    EXPECT_TRUE(game.Sees("Overlay/Gem Holder"));
}

TEST_F(EditorTest, APlatformMovesWithItsTrapAndIsRemovedWithItEvenOverARedSpot) {
    BuildLedge();
    SaveAndReopenDraft();
    // Takes the ledge from (8, 13) to (14, 14), and the saw on it from (9, 14) to (15, 15).
    const Vec2 step{6, 1};
    Lift(kLedge, kLedge + step);
    // Visible during the drag, hence the check before TouchUp.
    EXPECT_TRUE(game.Sees("MagnifierTexture"));
    game.TouchUp();
    EXPECT_FALSE(At(kSaw));
    ASSERT_TRUE(At(kSaw + step));

    const Vec2 floor{5, 4};
    Lift(kLedge + step, floor);
    game.TouchUp();
    ASSERT_FALSE(Defense::selectedItem->Landable);
    game.Run("tap \"remove\"\ntap \"yes\"\nwait 0.5");
    // The cell is still occupied after the removal, so the item that was in the platform's way has
    // stayed.
    EXPECT_TRUE(At(floor));
    EXPECT_EQ(Wall::instance->GetItemCount("Saw"), 0);

    // The saw last stood at this tile. A block that fits there, and survives a save and a restart,
    // shows that the removed trap holds no cell any more.
    DragFromInventory(game, "Block", kSaw + step);
    game.Run("tap SaveButton\nwait 1");
    RestartIntoDraft();
    EXPECT_EQ(Wall::instance->GetItemCount("Saw"), 0);
    ASSERT_TRUE(At(kSaw + step));
    EXPECT_EQ(At(kSaw + step)->itemName, "Block");
}

TEST_F(EditorTest, EditsMadeWhileASaveIsOnItsWayGoIntoTheNextWithTheServersIds) {
    BuildLedge();
    // Calling the handler directly lets no frame pass before the deletion below, so the saw is
    // deleted while the reply is still awaited. The second save must then name it by the id that
    // the reply brings.
    UIManagerDefense::instance->SaveButton->onClick();
    Defense::instance->ItemSelect(At(kSaw));
    Defense::instance->ItemDelete(true);
    game.Run("wait 1\ntap SaveButton\nwait 1");
    RestartIntoDraft();
    EXPECT_TRUE(At(kLedge));
    EXPECT_FALSE(At(kSaw));
}

// A save whose reply never comes holds back no later one: the next save sends what the lost one carried as well, and
// the server, which did take the first, builds nothing twice and charges nothing twice.
TEST_F(EditorTest, ASaveAfterALostReplySendsTheWholeListAgain) {
    // Counted beforehand, as the land may already have platforms; a ledge built twice would make
    // the difference 2.
    const int platforms = Wall::instance->GetItemCount("Platform");
    DragFromInventory(game, "Platform", kLedge);
    link::Client::LoseNextReply("SaveDefense");
    game.Run("tap SaveButton\nwait 2");
    DragFromInventory(game, "Saw", kSaw);
    SaveAndReopenDraft();
    EXPECT_TRUE(At(kLedge) && At(kSaw));
    EXPECT_EQ(Wall::instance->GetItemCount("Platform"), platforms + 1);
    // Read before the restart and compared after it, so a double charge at the server would show
    // as a difference.
    const int gold = UserData::GetPlayerGold(), gems = UserData::GetPlayerGem();

    RestartIntoDraft();
    EXPECT_TRUE(At(kLedge) && At(kSaw));
    EXPECT_EQ(Wall::instance->GetItemCount("Platform"), platforms + 1);
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
    EXPECT_EQ(UserData::GetPlayerGem(), gems);
}

// The same when the later save changes nothing of the course: the land became a draft by the lost one all the same.
TEST_F(EditorTest, ASaveAfterALostReplyKnowsThatTheLandBecameADraft) {
    DragFromInventory(game, "Platform", kLedge);
    link::Client::LoseNextReply("SaveDefense");
    game.Run("tap SaveButton\nwait 2");
    const int bushes = Wall::instance->GetItemCount("Bush");
    DragFromInventory(game, "Bush", {11, 14});
    // Without this check a bush that failed to land would go unnoticed, and the later save would
    // no longer be one that adds mere decoration.
    ASSERT_EQ(Wall::instance->GetItemCount("Bush"), bushes + 1);
    SaveAndReopenDraft();
    EXPECT_FALSE(DefenseData::ValidatedLand());
    EXPECT_TRUE(At(kLedge));
}

TEST_F(EditorTest, ARefusedSaveOrValidationIsSaidToHaveFailed) {
    const int gold = UserData::GetPlayerGold();
    // Also supplies the saw whose item id the refused record borrows.
    BuildLedge();
    // A saw in thin air, which the server will not take, and with it nothing of this save.
    Defense::instance->InsertItem(-9000, At(kSaw)->itemId, {40, 30}, 0, PayType::Gold, ItemRarity::none);
    game.Tap("SaveButton");
    game.Until("\"land_not_saved\"");
    for (const char* success : {"\"land_saved\"", "\"want_validate\"", "\"not_modified\""})
        EXPECT_FALSE(game.Sees(success)) << success;
    game.Run("tap \"ok\"\nuntil scene Castle\nwait 1");
    // The ledge and its saw were refused along with the bad record, so their price is back as
    // well.
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
    OpenOwnLand(game);
    EXPECT_FALSE(At(kLedge));

    BuildLedge();
    SaveAndReopenDraft();
    game.Tap("ValidateButton");
    RunUntil(game, "MainButton");
    // Gives the first validation time to be accepted, so that the repeated one is the one refused.
    game.Wait(1);
    // The same run once more, for a land that it has already proved.
    Service::Instance->DefenseValidated(5, {}, "");
    game.Until("\"land_not_validated\"");
    game.Run("tap \"ok\"\nuntil scene Castle");
}

TEST_F(EditorTest, SharingWritesAPictureOfTheLandAndBackClosesOnlyThePopup) {
    game.Run("tap Land Info Button\nuntil \"Valid\"\nkey Back\nwait 0.5");
    EXPECT_FALSE(game.Sees("DialogMessage"));
    // Opening the same popup again also shows that Back did not leave the editor.
    game.Run("tap Land Info Button\ntap ShareButton\nuntil gone ShareButton");
    EXPECT_TRUE(exists(Profile::Folder() / "Lands/MyLand.png"));
}

}  // namespace
}  // namespace zorvers
