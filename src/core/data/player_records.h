#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/date_time.h"
#include "core/data/enums.h"

// What the server tells about this player and others. Each `FromJson` gives none for an empty text and throws
// link::ParamError for a malformed one.
namespace zorvers {

/// An owned trap card.
struct itemUnlockClass {
    int item_id = 0, level = 0;
    /// Collected toward the next level.
    int cards = 0;
};

struct userHeroClass {
    int hero_id = 0;
};

struct userStickerClass {
    int sticker_id = 0;
};

/// Successful and failed attacks and defenses.
struct userStatsClass {
    int sa = 0, fa = 0, sd = 0, fd = 0;

    static std::optional<userStatsClass> FromJson(std::string_view text);
};

struct userSingleLevelClass {
    bool IsCompeleted = false;
    int CompeletionPercent = 0;
    /// 1 for each barrel along the path that an earlier run collected.
    std::vector<int> CollectedBarrels;

    userSingleLevelClass() = default;
    explicit userSingleLevelClass(std::string_view json);
};

/// An entry of the battle log.
struct notificationClass {
    int id = 0, user_land_id = 0;
    /// The name of a NotificationType.
    std::string type;
    std::uint8_t seen = 0;
    std::string title, content;
    /// A notificationResultClass as JSON.
    std::string meta;
    int passedSeconds = 0;
};

struct notificationResultClass {
    int award = 0, elixir = 0, cups = 0, hero = 0, percent = 0, oppLevel = 0, oppCups = 0;

    /// Never throws: a notice whose text is not a whole result simply has none.
    static std::optional<notificationResultClass> FromJson(std::string_view text);
};

struct boostClass {
    int id = 0, action_id = 0;
    DateTime created, end_time;

    boostClass() = default;
    boostClass(int id, int actionId, std::int64_t createdMillis, std::int64_t endMillis);
};

/// The progress toward a daily chest.
struct dailyActionsClass {
    int id = 0, action_id = 0;
    ChestType chest = ChestType::Chest1;
    DateTime created;
    int current = 0, max = 0;

    dailyActionsClass() = default;
    dailyActionsClass(int id, int actionId, std::int64_t createdMillis, int current, int max);
};

struct roomActionsClass {
    int id = 0, user_id = 0;
    /// The name of a RoomKind.
    std::string room_kind;
    int action_id = 0;
    /// What the room held at `created`.
    int remaining_amount = 0;
    DateTime created;

    roomActionsClass() = default;
    roomActionsClass(int id, int userId, std::string roomKind, int actionId, int remainingAmount,
                     std::int64_t createdMillis);
};

struct chestContentClass {
    /// How many kinds of reward are still to be revealed.
    int categoryLeft = 0;
    int gold = 0, gem = 0;
    std::vector<itemUnlockClass> cards;
};

/// What the version check announces.
struct optionsClass {
    bool maintenance = false;
    /// Minutes of maintenance.
    int time = 0;
    std::string message, message_title, message_key, message_url, optional_msg;
};

struct otherUser {
    int id = -1;
    std::string name;
    int xp = 0, cups = 0, level = 0;

    otherUser() = default;
    otherUser(int id, std::string name, int xp, int cups);
    /// As a replay knows a player.
    otherUser(int level, std::string name, int cups) : name(std::move(name)), cups(cups), level(level) {}
};

/// A row of a leaderboard.
struct cupBoardClass {
    int id = 0;
    std::string name;
    int level = 0, league = 0, cups = 0;
    std::optional<userStatsClass> stats;

    cupBoardClass() = default;
    cupBoardClass(int id, std::string name, int xp, int cups, std::string_view statsJson);
};

struct messageClass {
    int user_id = 0;
    std::string name;
    /// JSON for a sticker or a land code.
    std::string message;
    int cups = 0;
    ChatType type = ChatType::Message;

    messageClass() = default;
    messageClass(int userId, std::string name, std::string message, int cups, std::string_view typeName);
};

}  // namespace zorvers
