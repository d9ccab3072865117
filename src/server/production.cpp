#include "server/production.h"

#include <algorithm>

namespace zorvers::server {
namespace {

constexpr int kProductionAction = 4;
constexpr double kSecondsPerHour = 3600;

int KeyRoom(const Account& account, const Tables& tables) {
    // A count below zero, which no request makes, counts as none: the room never makes more than its capacity.
    return std::max(0, tables.attack.keysCapacity - std::max(account.keys, 0));
}

Params RoomRecord(int id, const char* kind, int owner, const ShownRoom& room) {
    return {{"id", id},
            {"user_id", owner},
            {"room_kind", kind},
            {"action_id", kProductionAction},
            {"remaining_amount", room.amount},
            {"created", room.at}};
}

}  // namespace

void Produce(Account& account, const Tables& tables, Time now) {
    if (now <= account.producedAt) return;
    const auto hours = [](Time span) { return static_cast<double>(std::max<Time>(span, 0)) / kHour; };
    const double passed = hours(now - account.producedAt);
    const double boosted = hours(std::min(now, account.boostEnd) - std::max(account.producedAt, account.boostStart));
    const LevelRow& level = tables.LevelOf(account.xp);
    account.mineElixir = std::min<double>(level.mineCapacity, account.mineElixir + level.mineRate * passed);
    account.forgedKeys =
        std::min<double>(KeyRoom(account, tables), account.forgedKeys + tables.attack.keysPerHour * (passed + boosted));
    account.producedAt = now;
}

void FillTraps(Account& account, const Tables& tables, Time now) {
    const Time drip = kHour / tables.economy.trapElixirPerHour;
    for (PlacedItem& placed : account.land.items) {
        const ItemRow& item = tables.items.at(placed.item);
        if (!item.IsTrap() || now <= placed.filledAt) continue;
        const int capacity = item.capacity.at(account.cards.at(item.id).level - 1);
        const Time drops = (now - placed.filledAt) / drip;
        placed.elixir = static_cast<int>(std::min<Time>(capacity, placed.elixir + drops));
        placed.filledAt = placed.elixir == capacity ? now : placed.filledAt + drops * drip;
    }
}

ParamArray ShowRooms(Call& call) {
    const Account& me = call.Me();
    const LevelRow& level = call.MyLevel();
    // The client counts what was made before this load at the plain rate, and doubles its rate from the load on for
    // as long as the boost runs, as ours does.
    const int keysPerHour = call.tables.attack.keysPerHour;
    Session& session = call.session;
    session.mine = {static_cast<int>(me.mineElixir), level.mineCapacity, level.mineRate / kSecondsPerHour, call.now};
    // The keys made are told as the time spent on them, since the client counts down to the next key from that time
    // alone: an hour or more, and the HUD says a key is ready. The part of a key in the making is told a little short,
    // so that the client never counts ahead of us. What the client counts from is remembered as it is told, so that
    // a collection pays what the client has counted since.
    const int whole = static_cast<int>(me.forgedKeys);
    const auto spent = static_cast<Time>(
        (whole * kHour + static_cast<double>(me.forgedKeys - whole) * (kHour - kSecond)) / keysPerHour);
    session.keys = {0, KeyRoom(me, call.tables), keysPerHour / kSecondsPerHour, call.now - spent};
    if (me.boostEnd > call.now) {
        session.keys.boostedFrom = call.now;
        session.keys.boostedUntil = me.boostEnd;
    }
    return {RoomRecord(1, "ElixirMine", me.id, session.mine), RoomRecord(2, "Chest", me.id, session.keys)};
}

double ShownAmount(const ShownRoom& room, Time now) {
    const Time boosted = std::max<Time>(std::min(now, room.boostedUntil) - std::max(room.at, room.boostedFrom), 0);
    const double seconds = static_cast<double>(std::max<Time>(now - room.at, 0) + boosted) / kSecond;
    return std::min<double>(room.capacity, room.amount + room.perSecond * seconds);
}

}  // namespace zorvers::server
