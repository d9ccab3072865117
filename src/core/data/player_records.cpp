/*
 * Converts what the server sends into player records: timestamps become DateTime, type names
 * become enum members, and embedded JSON becomes fields. Levels and leagues are looked up through
 * Database while a record is built and then stored as plain numbers, so an existing record does
 * not follow a later change of the tables.
 */
#include "core/data/player_records.h"

#include "core/data/convertor.h"
#include "core/data/database.h"
#include "core/data/record_reading.h"

namespace zorvers {

std::optional<userStatsClass> userStatsClass::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return ReadEmbedded(text, [](const nlohmann::json& json) {
        // A key that is absent counts as 0, so {"sa": 3} gives three successful attacks and zeros
        // elsewhere.
        return userStatsClass{json.value("sa", 0), json.value("fa", 0), json.value("sd", 0), json.value("fd", 0)};
    });
}

userSingleLevelClass::userSingleLevelClass(std::string_view json) {
    // An empty text keeps the defaults: not completed, 0 percent, no barrels. A malformed one
    // throws ParamError out of the constructor.
    if (json.empty()) return;
    ReadEmbedded(json, [this](const nlohmann::json& status) {
        IsCompeleted = status.value("reached_bank", false);
        CompeletionPercent = status.value("percent", 0);
        CollectedBarrels = status.value("barrels", std::vector<int>{});
    });
}

// Parses by itself instead of through ReadEmbedded, which would turn a failure into a ParamError.
// Elixir may be missing and is then 0, but any other missing key gives no result, as does an empty
// text.
std::optional<notificationResultClass> notificationResultClass::FromJson(std::string_view text) {
    try {
        const auto json = nlohmann::json::parse(text);
        return notificationResultClass{json.at("award"),   json.value("elixir", 0), json.at("cups"),   json.at("hero"),
                                       json.at("percent"), json.at("opp_level"),    json.at("opp_cup")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

boostClass::boostClass(int id, int actionId, std::int64_t createdMillis, std::int64_t endMillis)
    : id(id),
      action_id(actionId),
      created(Convertor::LongToDateTime(createdMillis)),
      end_time(Convertor::LongToDateTime(endMillis)) {}

dailyActionsClass::dailyActionsClass(int id, int actionId, std::int64_t createdMillis, int current, int max)
    : id(id), action_id(actionId), created(Convertor::LongToDateTime(createdMillis)), current(current), max(max) {
    // Action 1 leads to ChestStar and 2 to ChestDead; any other id keeps the default Chest1.
    if (actionId == 1) chest = ChestType::ChestStar;
    if (actionId == 2) chest = ChestType::ChestDead;
}

roomActionsClass::roomActionsClass(int id, int userId, std::string roomKind, int actionId, int remainingAmount,
                                   std::int64_t createdMillis)
    : id(id),
      user_id(userId),
      room_kind(std::move(roomKind)),
      action_id(actionId),
      remaining_amount(remainingAmount),
      created(Convertor::LongToDateTime(createdMillis)) {}

// The level is derived from xp here, while the replay constructor takes a ready level and leaves
// id at -1.
otherUser::otherUser(int id, std::string name, int xp, int cups)
    : id(id), name(std::move(name)), xp(xp), cups(cups), level(Database::GetLevel(xp)) {}

// Level comes from xp and league from cups. An empty statsJson leaves stats unset, but a malformed
// one throws.
cupBoardClass::cupBoardClass(int id, std::string name, int xp, int cups, std::string_view statsJson)
    : id(id),
      name(std::move(name)),
      level(Database::GetLevel(xp)),
      league(Database::GetActiveLeague(cups)),
      cups(cups),
      stats(userStatsClass::FromJson(statsJson)) {}

// An unknown type name falls back to a plain message, so it does not cost the reader the text.
messageClass::messageClass(int userId, std::string name, std::string message, int cups, std::string_view typeName)
    : user_id(userId),
      name(std::move(name)),
      message(std::move(message)),
      cups(cups),
      type(EnumNamed(typeName, ChatType::Message)) {}

}  // namespace zorvers
