/*
 * Applies the server's answers about the castle: its full state on entry, collected resources,
 * daily actions, rewards, keys, chests and card upgrades. Most handlers check the reply first,
 * turn its rows into typed records, and hand these to whichever castle object is present. Chest
 * contents are read by one shared function at the end, which the attack replies use as well. Two
 * handlers also push the tutorial forward, and they do so only from particular stages. The server
 * clock stored with the castle data is what the daily chest later measures its waiting time
 * against.
 */
#include <algorithm>

#include "castle/castle.h"
#include "castle/castle_data.h"
#include "castle/jester_manager.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "net/replies/replies.h"
#include "platform/base/log.h"
#include "rewards/dialog_buy_keys.h"
#include "shop_social/shop.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers::replies {

namespace {

// Sums up the traps on the player's land. usedTraps holds each item id once, while brokenTraps
// counts single traps. With 10 in the barrel and traps of item 3 holding 5, item 3 holding 8 and
// item 4 holding 0, usedTraps is {3, 4} and elixir is 23.
struct LandSummary {
    std::vector<int> usedTraps;
    int brokenTraps = 0;
    int elixir = 0;
};

/// A trap that is full of elixir has stopped working.
bool IsBroken(int itemID, int elixir) {
    const itemUnlockClass* card = UserData::GetItemUnlockInfo(itemID);
    // An item without an unlock record is measured at level 1. The limit itself counts as full:
    // with a capacity of 50, a trap holding 50 is broken and one holding 49 is not.
    return elixir >= Database::GetItem(itemID).GetItemCapacity(card ? card->level : 1);
}

LandSummary SummariseLand(const Params& reply) {
    // The sum starts from the barrel, and the loop adds the traps on top.
    LandSummary land{.elixir = reply.Object("land_data").Int("elixir_barrel")};
    for (const Params& trap : reply.Array("userTraps")) {
        const int itemID = trap.Int("item_id"), elixir = trap.Int("elixir");
        // Keeps the ids unique and in the order of their first appearance.
        if (std::ranges::count(land.usedTraps, itemID) == 0) land.usedTraps.push_back(itemID);
        land.elixir += elixir;
        if (IsBroken(itemID, elixir)) ++land.brokenTraps;
    }
    return land;
}

void OnCastleData(Service& service, const Params& reply) {
    // The dispatcher says that nothing was done, and connects anew.
    if (NothingWasDone(reply)) return;
    // Stricter than a test for a named error: any text other than "none", an empty one included,
    // sends the player to the menu.
    if (ReadError(service, reply) != "none") {
        if (DialogMessage::instance) DialogMessage::Toast("invalid_pass");
        return Loading::LoadScene("Menu");
    }
    // Set before anything else is handed out, since boosts and room actions carry times of their
    // own.
    Database::instance->SetServerClock(reply.Long("clock"));
    const Ref<OverlayButtons> buttons = OverlayButtons::Instance;
    if (const int count = reply.Int("newNotifsCount"); count > 0 && buttons) buttons->GotMessage(count);
    const LandSummary land = SummariseLand(reply);

    const Params& user = reply.Object("userData");
    // The values are matched by position and most are int, so a swapped pair would still compile.
    // The land code comes from the reply itself, not from the user record.
    UserData::instance->UpdateData(user.Int("Cup"), user.Int("Gold"), user.Int("Gem"), user.Int("Kelid"),
                                   user.Int("xp"), user.Int("elixir"), user.Int("health"), user.Int("highest_cup"),
                                   user.Int("road_index"), user.Int("single_level"), user.String("stats"),
                                   user.Int("Piggy"), reply.Int("land_code"));
    // The condition is the presence of the buttons, not the number, so zero stars are passed on
    // too and replace an older count. The message count above is passed on only when positive.
    if (const int stars = user.Int("Stars"); buttons) buttons->SetCurrentChestStars(stars);

    const auto actions = ReadAll(reply.Array("userRoomActions"), [](const Params& row) {
        return roomActionsClass{row.Int("id"),        row.Int("user_id"),          row.String("room_kind"),
                                row.Int("action_id"), row.Int("remaining_amount"), row.Long("created")};
    });
    const auto boosts = ReadAll(reply.Array("userBoosts"), [](const Params& row) {
        return boostClass{row.Int("id"), row.Int("action_id"), row.Long("created"), row.Long("end_time")};
    });
    const int deadBodies = reply.Int("deadbodies");
    // The castle is told last and in a single call, when the user's counters already hold the new
    // values.
    if (const auto castle = CastleData::instance)
        castle->OnCastleDataReceived(actions, boosts, land.usedTraps, land.brokenTraps, deadBodies, land.elixir);
}

// The two answers by which the server turns down a collection; rooms and keys share this test.
bool IsRefusedCollect(std::string_view error) {
    return error == "not valid room_id" || error == "less than minProduction";
}

void OnCollectRoomResources(Service& service, const Params& reply) {
    // The reply carries a key, and the service looks up which room was asked for under it. Without
    // a match the reply is dropped before its error is even read.
    const std::optional<std::string> roomName = service.GetRequestedRoom(reply.Int("room_key"));
    if (!roomName) return;
    const std::string& error = ReadError(service, reply);
    // An empty text is treated as a failure here. Errors other than the two refusals pass this
    // point, but change no counter and stop at the tutorial test below.
    if (error.empty() || IsRefusedCollect(error))
        return FallBackToCastle(service, fmt::format("Collecting resources of {} went wrong cause: ", *roomName));
    // The mine has shown its collection already; when the server stored another amount, the counter follows it.
    if (error == "none" && reply.Has("elixir") && reply.Has("asked"))
        if (const int missed = reply.Int("elixir") - reply.Int("asked"); missed != 0)
            UserData::Elixir.ChangeDelta(missed);

    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    // The rest is the gold mine lesson, which applies to this one stage.
    if (error != "none" || !tutorial || TutorialManager::CurrentTutorialState != TutorialStates::CastleEvents) return;
    tutorial->DestroyCloneHelperPointer();
    if (Castle::instance) Castle::instance->ZoomOut(true);
    tutorial->SetNextStateAndNextStep(TutorialStates::RetryThirdAttack, 1, "GoldMine_Collected");
    // The lambda holds its own copy of the Ref, because the local variable is gone by the time the
    // call runs 1.5 seconds later.
    tutorial->CallLater("AfterCollect", 1.5f, [tutorial] { tutorial->AfterCollect(); });
}

void OnCollectKeys(Service& service, const Params& reply) {
    if (IsRefusedCollect(ReadError(service, reply)))
        return FallBackToCastle(service, "Collecting Keys went wrong cause: ");
    // Reads the text that ReadError left in the service. Any other error is passed over without a
    // log line here.
    if (service.error == "none") Log::Info("Keys Collected");
}

std::vector<dailyActionsClass> ReadDailyActions(const Params& reply) {
    return ReadAll(reply.Array("userDailyActions"), [](const Params& row) {
        return dailyActionsClass{row.Int("id"), row.Int("action_id"), row.Long("start_time"), row.Int("current"),
                                 row.Int("max")};
    });
}

// Takes the list without looking at an error, unlike the update below, which must be accepted
// first.
void OnGetDailyChests(Service&, const Params& reply) {
    const auto actions = ReadDailyActions(reply);
    if (CastleData::instance) CastleData::instance->OnDailyActionsRecieved(actions);
}

void OnUpdateDailyActions(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error updating daily actions: ")) return;
    const auto actions = ReadDailyActions(reply);
    if (CastleData::instance) CastleData::instance->UpdateDailyActions(actions);
}

void OnGetSingleLevelInfo(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error in getting single level info Cause: ")) return;
    const auto traps = ReadAll(reply.Array("traps"), [](const Params& row) {
        return userLandItemsClass{row.Int("id"), row.Int("elixir")};
    });
    const int elixir = reply.Int("elixir");
    if (ZorvCenter::Instance) ZorvCenter::Instance->ShowSingleLevelInfo(traps, elixir);
}

void OnCollectRoadReward(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error in collecting cup road reward Cause: ")) return;
    const std::string& type = reply.String("type");
    // The chest fields lie directly in the reply, so the reply itself is read as the content. A
    // room leads to a shop bundle only when "shop_room" is present; other types need nothing extra
    // here.
    if (type == "Chest") {
        FillChestOpening(Service::InitializeChestDialog(reply));
    } else if (type == "league" || (type == "Room" && reply.Has("shop_room"))) {
        const userBundleClass bundle{reply.Int("user_bundle_id"), reply.Int("bundle_id"), reply.Long("end_time")};
        if (Shop::instance) Shop::instance->OnShopActiveBundleRecieved(bundle, true);
    }
    // Runs for every accepted type, including those that matched neither branch.
    UserData::instance->CupRoadRewardCollected();
    Log::Info("Cup road reward collected");
}

void OnBuyKeys(Service& service, const Params& reply) {
    // Uses Paid where most handlers use Accepted, and nothing below may run before it agrees,
    // since gems are taken off next.
    if (!Paid(service, reply, "Error in buying keys: ")) return;
    const int price = reply.Int("price"), amount = reply.Int("amount");
    // The price is the one in the reply, so the counter follows what the server charged.
    UserData::Gem.ChangeDelta(-price);
    Analytics::SinkEvent("Gem", price, ResourceType::Buy, "Keys");
    UserData::SetKey(amount);
    Analytics::SourceEvent("Key", amount, ResourceType::Buy, "GemPaid");
    Analytics::DesingEvent("Attack:Actions:Keys:BuyKeys");
    if (UIManager::instance) UIManager::HideKeyTimer();
    if (DialogBuyKeys::instance) DialogBuyKeys::Bought();
    Log::Info("Keys bought successfully!");
}

constexpr std::string_view kChestFailed = "Error while openning chest Cause: ";

void OnOpenChest(Service& service, const Params& reply) {
    if (!Accepted(service, reply, kChestFailed)) return;
    FillChestOpening(Service::InitializeChestDialog(reply));
    Log::Info("Chest opened!");
}

// Maps the server's action number to a chest; numbers outside 1 to 3 give None.
ChestType ChestOfDailyAction(int actionID) {
    switch (actionID) {
        case 1: return ChestType::ChestStar;
        case 2: return ChestType::ChestDead;
        case 3: return ChestType::ChestDaily;
        default: return ChestType::None;
    }
}

// Opens the chest through OnOpenChest, then relies on the text that call left in service.error.
// The jester is told nothing if the opening failed.
void OnOpenDailyChest(Service& service, const Params& reply) {
    OnOpenChest(service, reply);
    if (service.error != "none") return;
    // Measured from the server's clock and not the device's, so a wrong device time does not shift
    // the wait. A clock at 12:00 and a next action at 12:30 are 1800 seconds apart.
    const int wait =
        SecondsBetween(Database::instance->ServerClock, Convertor::LongToDateTime(reply.Long("next_action")));
    // The reply names the action just used up, so 2 reports ChestDead as opened.
    const ChestType chest = ChestOfDailyAction(reply.Int("prev_action_id"));
    if (JesterManager::instance) JesterManager::instance->OnChestOpenRecieved(chest, wait);
}

// The tests form one chain so that a single upgrade moves a single step. As separate tests,
// CastleEvents step 1 would become step 2 and could then match the next test and jump to 3.
void AdvanceUpgradeLesson(TutorialManager& tutorial) {
    if (TutorialManager::CheckStateAndStep(TutorialStates::DefenseSuccess, 1))
        tutorial.SetNextStep(2, "Trap1_Upgraded");
    else if (TutorialManager::CheckStateAndStep(TutorialStates::CastleEvents, 1))
        tutorial.SetNextStep(2, "Trap2_Upgraded");
    else if (TutorialManager::CheckStateAndStep(TutorialStates::CastleEvents, 2))
        tutorial.SetNextStep(3, "Trap3_Upgraded");
    // The pointer and the hint are removed even when no step matched.
    tutorial.DestroyCloneHelperPointer();
    tutorial.DestroyHint();
}

void OnUpgradeCard(Service& service, const Params& reply) {
    // Lack of gold gets a notice of its own and must be caught before Accepted sees it as a
    // failure.
    if (ReadError(service, reply) == "not enough Gold") return Notice("no_gold", "sorry", "Gold");
    if (!Accepted(service, reply, "Error while upgrading card Cause: ")) return;
    if (TutorialManager::instance) AdvanceUpgradeLesson(*TutorialManager::instance);
    Log::Info("Card Upgraded!");
}

std::vector<itemUnlockClass> ReadCards(const Params& content) {
    return ReadAll(content.Array("cards"), [](const Params& row) {
        // The level is fixed at 1, as the rows carry just an id and a count.
        return itemUnlockClass{row.Int("id"), 1, row.Int("count")};
    });
}

void OnGetAndOpenChest(Service&, const Params& reply) {
    // Only developers are given any.
    if (reply.Has("cards")) UserData::instance->GainCards(ReadCards(reply));
}

}  // namespace

// Maps reply names to the handlers above, which have no other way out of this unit.
Table CastleReplies() {
    return {
        {"CastleData", OnCastleData},
        {"CollectRoomResources", OnCollectRoomResources},
        {"CollectKeys", OnCollectKeys},
        {"GetDailyChests", OnGetDailyChests},
        {"UpdateDailyActions", OnUpdateDailyActions},
        {"GetSingleLevelInfo", OnGetSingleLevelInfo},
        {"CollectRoadReward", OnCollectRoadReward},
        {"BuyKeys", OnBuyKeys},
        {"OpenDailyChest", OnOpenDailyChest},
        {"OpenChest", OnOpenChest},
        {"UpgradeCard", OnUpgradeCard},
        {"GetAndOpenChest", OnGetAndOpenChest},
    };
}

}  // namespace zorvers::replies

namespace zorvers {

// Expects the object that holds the chest fields: the whole reply when a chest is opened, the
// nested "chestObj" after an attack. ReadCards has internal linkage, so this definition has to
// stay in the same unit.
chestContentClass Service::InitializeChestDialog(const link::Params& content) {
    return {content.Int("categoryCount"), content.Int("Gold"), content.Int("Gem"), replies::ReadCards(content)};
}

}  // namespace zorvers
