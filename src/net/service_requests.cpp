/*
 * Holds the two helpers that shape requests, SendCommand and SendAsPlayer, and the requests for
 * chat, castle, chests, shop and debugging built on them. SendAsPlayer adds the player's id and
 * passes on to SendCommand, which adds the command and calls Send. Collecting from a room also
 * leaves an entry in RoomRequests, which GetRequestedRoom takes out again by the same key. The
 * other requests leave nothing behind in the service to match a reply with.
 */
#include "castle/room.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/link/params.h"
#include "platform/storage/preferences.h"

namespace zorvers {

// The command's key depends on the extension: "StartAttack" for "AttackAction" goes under
// "action", "BuyOffer" for "Shop" under "CMD". A new extension gets "CMD" unless it is added to
// this test. The parameters are taken by value, so adding the key leaves the caller's own set
// unchanged.
void Service::SendCommand(const std::string& extension, const std::string& command, link::Params params) {
    const bool isAction = extension == "AttackAction" || extension == "Notifications";
    Send(extension, params.Put(isAction ? "action" : "CMD", command));
}

// The id is read from UserData at each call, so the player's data must be loaded before a request
// is sent this way.
void Service::SendAsPlayer(const std::string& extension, const std::string& command, link::Params params) {
    SendCommand(extension, command, params.Put("user_id", UserData::GetUserID()));
}

// Name, cups and room are read from UserData when the message is sent, so it shows the player as
// they were at that moment.
void Service::SendGlobalMessage(const std::string& message, ChatType type) {
    SendAsPlayer("Chat", "SendGlobalMessage",
                 {{"room_id", UserData::GetUserRoomID()},
                  {"cups", UserData::GetPlayerCups()},
                  {"name", UserData::GetPlayerName()},
                  {"message", message},
                  {"type", NameOf(type)}});
}

void Service::ReportGlobalMessage(int ownerID) { SendAsPlayer("Chat", "ReportMessage", {{"owner_id", ownerID}}); }
void Service::BuySticker(int sticker) { SendAsPlayer("Chat", "BuySticker", {{"index", sticker}}); }
void Service::GetNotifications() { SendAsPlayer("Notifications", "NotificationList", {}); }
void Service::SeenNotification(int notifID) { SendCommand("Notifications", "Seen", {{"notif_id", notifID}}); }
void Service::GetStatistics() { SendAsPlayer("Statistics", "Profile", {}); }

// The overall board needs no parameters. Any other type asks for the league that the player's
// present cups fall in, so a change in cups can change which board is requested.
void Service::GetLeaderBoard(BoardType type) {
    if (type == BoardType::Overall) return SendCommand("Statistics", "CupsLeaderboard", {});
    SendCommand("Statistics", "LeagueLeaderboard", {{"league", Database::GetActiveLeague(UserData::GetPlayerCups())}});
}

void Service::GetCastleData() {
    Log::Info("Getting castle data!");
    Send("CastleData", {{"user_id", UserData::GetUserID()}});
}

// StoreRequestedRooms runs while the parameters are being built, so the room is on record before
// the request goes out. The key it returns is the one a reply needs for GetRequestedRoom.
void Service::Collect(Room& room, int shownAmount) {
    SendAsPlayer("Collect", "CollectRoomResources",
                 {{"room_kind", NameOf(room.Kind)}, {"room_key", StoreRequestedRooms(room)}, {"amount", shownAmount}});
}

// Returns the entry's key, which is the room's instance id. Collecting twice from one room adds
// two entries under that id, because a multimap keeps duplicates, so each of the two replies can
// find one.
int Service::StoreRequestedRooms(Room& room) { return RoomRequests.emplace(room.InstanceId(), room.roomName)->first; }

// Takes out a single entry per call. With two requests waiting under 42, two calls return the name
// and a third finds nothing, logs the key, loads the castle scene and returns nullopt. Callers
// must check for that before using the name.
std::optional<std::string> Service::GetRequestedRoom(int roomKey) {
    // The extracted node owns its entry, so the name can be moved out; the map no longer holds it.
    if (auto request = RoomRequests.extract(roomKey)) return std::move(request.mapped());
    Log::Info("Unknown Item from socket! UserLandID: {}", roomKey);
    Loading::LoadScene("Castle");
    return std::nullopt;
}

void Service::CollectKeys() { SendAsPlayer("Collect", "CollectKeys", {}); }
void Service::GetDailyActions() { SendAsPlayer("UnlockChest", "GetDailyChests", {}); }
void Service::UpdateDailyActions() { SendAsPlayer("PlayerData", "UpdateDailyActions", {}); }
void Service::GetSinlePlayInfo(int level) { SendAsPlayer("AttackAction", "GetSingleLevelInfo", {{"landCode", level}}); }
void Service::BuyKeys() { SendAsPlayer("Shop", "BuyKeys", {}); }

void Service::CollectRoadReward() {
    SendAsPlayer("AttackAction", "CollectRoadReward", {{"group", UserData::GetTestGroup()}});
}

// The caller chooses the command, so one method serves several steps on a chest. The action id
// identifies the chest, and no player id is sent.
void Service::UnlockChest(int actionID, const std::string& command) {
    SendCommand("UnlockChest", command, {{"action_id", actionID}});
}

void Service::UnlockItem(int itemID, const std::string& command) {
    SendAsPlayer("UnlockItem", command, {{"item_id", itemID}});
}

// Takes the command first and the id second, the reverse of UnlockItem. It refers to an action
// already begun, whereas UnlockItem names the item and the player.
void Service::UnlockItemAction(const std::string& command, int actionID) {
    SendCommand("UnlockItem", command, {{"action_id", actionID}});
}

// Upgrading goes to the UnlockChest extension, not to UnlockItem.
void Service::UpgradeItem(int itemID) { SendAsPlayer("UnlockChest", "UpgradeCard", {{"item_id", itemID}}); }
void Service::SimulateChest() { SendAsPlayer("UnlockChest", "Simulate", {{"chest_count", 226}}); }
void Service::GetAndOpenChest() { SendAsPlayer("UnlockChest", "GetAndOpenChest", {}); }

void Service::GetShopItems() { SendAsPlayer("Shop", "GetItems", {{"group", UserData::GetTestGroup()}}); }
void Service::GetShopOffers() { SendAsPlayer("Shop", "GetOffers", {}); }
void Service::BuyOffer(int offerID) { SendAsPlayer("Shop", "BuyOffer", {{"offer_id", offerID}}); }
void Service::BuyDiscount(int discountID) { SendAsPlayer("Shop", "BuyDiscount", {{"discount_id", discountID}}); }
void Service::BuyInAppItem(int shopID) { SendAsPlayer("Shop", "Buy", {{"shop_id", shopID}}); }
void Service::CalendarEnded(int calendarID) { SendCommand("Shop", "CalendarEnded", {{"calendar_id", calendarID}}); }
void Service::GiveCinemaReward() { SendAsPlayer("Ads", "CinemaReward", {}); }
void Service::DoubleTheGold() { SendAsPlayer("Ads", "DoubleGold", {}); }

// The type is sent by name, so renaming a ShopItemType value can change what the server receives.
void Service::PayGem(int amount, ShopItemType type) {
    SendAsPlayer("Shop", "PayGem", {{"type", NameOf(type)}, {"amount", amount}});
}

void Service::CollectCalendar(int userCalendarID, int currentDay) {
    SendAsPlayer("Shop", "CollectCalendar", {{"user_calendar_id", userCalendarID}, {"index", currentDay}});
}

// The popup's preference is deleted before the request goes out and whatever the reply will be.
void Service::BundleHasExpired(int userBundleID) {
    Preferences::Delete("BundlePopup");
    SendCommand("Shop", "BundleExpired", {{"bundle_id", userBundleID}});
}

// The debug commands keep the "Debug_" prefix in the text sent, and go to an extension of their
// own.
void Service::Debug_IncreaseGold() { SendAsPlayer("Debug", "Debug_IncreaseGold", {}); }
void Service::Debug_IncreaseElixir() { SendAsPlayer("Debug", "Debug_IncreaseElixir", {}); }
void Service::Debug_IncreaseGem() { SendAsPlayer("Debug", "Debug_IncreaseGem", {}); }
void Service::Debug_IncreaseCup() { SendAsPlayer("Debug", "Debug_IncreaseCup", {}); }
void Service::Debug_IncreaseExp() { SendAsPlayer("Debug", "Debug_IncreaseExp", {}); }
void Service::Debug_FullKeys() { SendAsPlayer("Debug", "Debug_FullKeys", {}); }
void Service::Debug_CompleteTut() { SendAsPlayer("Debug", "Debug_Tutorial_Compelete", {}); }
void Service::Debug_UnlockItem(int itemID) { SendAsPlayer("Debug", "Debug_UnlockItem", {{"item_id", itemID}}); }

void Service::Debug_ChangeItemLevel(int itemID, int level) {
    SendAsPlayer("Debug", "Debug_ChangeItemLevel", {{"item_id", itemID}, {"level", level}});
}

}  // namespace zorvers
