/*
 * Keeps the notices and recordings of attacks in the database and reads them back for their owner.
 * A notice carries two separate marks: `seen`, which rises from unseen through seen to avenged,
 * and `announced`, which tells whether a list has already delivered it. A recording is stored by
 * AddReplay before the attack is booked, gets its cups from SetReplayCups afterwards, and is found
 * again through the notice that holds its id.
 */
#include "server/battle_log.h"

#include "rules/formulas.h"

namespace zorvers::server {
namespace {

// The order of these three values matters: updates with `seen < kSeen` raise an unseen notice and
// leave an avenged one alone.
constexpr int kUnseen = 0;
constexpr int kSeen = 1;
constexpr int kAvenged = 2;
// AddNotice skips this many of the newest and deletes from the next one down. With 31 notices the
// oldest goes; with 30 the inner query finds no row, and nothing is deleted.
constexpr int kNoticesPerTab = 30;
/// A packed run of the longest time that any land allows is about a third of this.
constexpr std::size_t kMaxReplayBytes = 128 << 10;
/// A ranked attack has a few tries; a friendly one may be tried for ever, but only its first ones are kept.
constexpr int kReplaysPerAttack = 6;
/// Far beyond a day of honest attacks, each of which keeps a few kilobytes.
constexpr std::int64_t kReplayBytesPerDay = 8 << 20;
/// The accounts that one address may sign up would each keep their own share; together they keep no more than four
/// players at their own limits, which is still far beyond a household's day.
constexpr std::int64_t kReplayBytesPerAddressDay = 32 << 20;
// Used both for deleting old recordings and for refusing to show them, so the two agree on the
// limit.
constexpr Time kReplayLife = rules::kReplaySeconds * kSecond;

// Reads columns by position, so each query passed in must select them in this order.
ParamArray NoticeRecords(const std::vector<Database::Row>& rows) {
    ParamArray records;
    for (const auto& row : rows) {
        records.push_back({{"id", row.Int(0)},
                           {"user_land_id", row.Int(1)},
                           {"type", row.Text(2)},
                           {"seen", row.Int(3)},
                           {"title", row.Text(4)},
                           {"content", row.Text(5)},
                           {"meta", row.Text(6)},
                           {"created", row.Long(7)}});
    }
    return records;
}

}  // namespace

int AddNotice(Call& call, const Notice& notice) {
    const char* type = notice.defense ? "Defense" : "Attack";
    const std::string meta = ToJson({{"award", notice.gold},
                                     {"elixir", notice.elixir},
                                     {"cups", notice.cups},
                                     {"hero", notice.opponentHero},
                                     {"percent", notice.percent},
                                     {"opp_level", notice.opponentLevel},
                                     {"opp_cup", notice.opponentCups}});
    // The attacker was there, so an attack is stored as seen, while a defense starts unseen and
    // adds to the owner's count.
    const int id = call.db.Insert(
        "INSERT INTO notices (owner, land, type, title, content, meta, created, replay, seen, friendly) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {notice.owner, notice.opponent, type, notice.won ? "Win" : "Lose", notice.opponentName, meta, call.now,
         notice.replay, notice.defense ? kUnseen : kSeen, notice.friendly ? 1 : 0});
    // Everything past the newest of a tab.
    call.db.Run(
        "DELETE FROM notices WHERE owner = ? AND type = ? AND id <= "
        "(SELECT id FROM notices WHERE owner = ? AND type = ? ORDER BY id DESC LIMIT 1 OFFSET ?)",
        {notice.owner, type, notice.owner, type, kNoticesPerTab});
    return id;
}

// Has no check of the owner, since BookAttack uses it to remove a notice that belongs to the
// defender and not to the caller.
void RemoveNotice(Call& call, int id) { call.db.Run("DELETE FROM notices WHERE id = ?", {id}); }

ParamArray ListNotices(Call& call) {
    const int me = call.session.account;
    // Read before the updates, so the list still shows which notices were new.
    const auto rows = call.db.Run(
        "SELECT id, land, type, seen, title, content, meta, created FROM notices WHERE owner = ? ORDER BY id DESC",
        {me});
    call.db.Run("UPDATE notices SET seen = ? WHERE owner = ? AND seen < ?", {kSeen, me, kSeen});
    // A full list delivers the defenses too, so TakeNewDefenses will not bring them again.
    call.db.Run("UPDATE notices SET announced = 1 WHERE owner = ?", {me});
    return NoticeRecords(rows);
}

ParamArray TakeNewDefenses(Call& call) {
    const int me = call.session.account;
    const auto rows = call.db.Run(
        "SELECT id, land, type, seen, title, content, meta, created FROM notices "
        "WHERE owner = ? AND type = 'Defense' AND announced = 0 ORDER BY id DESC",
        {me});
    // Marks them as delivered but not as seen, so they still count in CountUnseenNotices.
    call.db.Run("UPDATE notices SET announced = 1 WHERE owner = ?", {me});
    return NoticeRecords(rows);
}

int CountUnseenNotices(Call& call) {
    // A count yields a row even when nothing matches, so the result can be read without a check.
    return call.db.First("SELECT count(*) FROM notices WHERE owner = ? AND seen = ?", {call.session.account, kUnseen})
        ->Int(0);
}

void MarkNoticeSeen(Call& call, int id) {
    // An id that belongs to another player matches no row, and nothing changes.
    call.db.Run("UPDATE notices SET seen = ? WHERE id = ? AND owner = ? AND seen < ?",
                {kSeen, id, call.session.account, kSeen});
}

// Once MarkAvenged has run, the last condition fails, so a notice allows one revenge. Friendly
// attacks allow none.
bool CanAvenge(Call& call, int id, int land) {
    return call.db
        .First(
            "SELECT 1 FROM notices WHERE id = ? AND owner = ? AND land = ? AND type = 'Defense' AND friendly = 0 "
            "AND seen != ?",
            {id, call.session.account, land, kAvenged})
        .has_value();
}

void MarkAvenged(Call& call, int id) {
    // Does not look at the type or the land; those conditions are in CanAvenge, which has to be
    // asked first.
    call.db.Run("UPDATE notices SET seen = ? WHERE id = ? AND owner = ?", {kAvenged, id, call.session.account});
}

int AddReplay(Call& call, Visit& visit, const std::string& data) {
    // Runs before the quotas are checked, so that a call that stores nothing still clears out
    // expired recordings.
    call.db.Run("DELETE FROM replays WHERE created <= ?", {call.now - kReplayLife});
    // A run beyond the quotas still counts; it just cannot be watched.
    if (data.empty() || data.size() > kMaxReplayBytes || visit.replaysKept >= kReplaysPerAttack) return 0;
    const std::int64_t bytes = std::ssize(data);
    Window& mine = call.Me().replayBytes;
    WindowsByKey<std::string>& fromAddresses = call.world.replayBytes;
    const std::string& address = call.session.address;
    // Both windows are asked before either is charged. Otherwise a refusal by the address would
    // still use up the player's own share.
    if (!mine.Allows(call.now, kDay, kReplayBytesPerDay, bytes) ||
        !fromAddresses.Allows(address, call.now, kReplayBytesPerAddressDay, bytes))
        return 0;
    mine.Take(call.now, kDay, kReplayBytesPerDay, bytes);
    fromAddresses.Take(address, call.now, kReplayBytesPerAddressDay, bytes);
    // Counts kept recordings, not tries: one that was refused leaves the number as it was.
    ++visit.replaysKept;
    return call.db.Insert("INSERT INTO replays (created, data) VALUES (?, ?)", {call.now, data});
}

// The cups are known only after the booking, when the recording is already stored.
void SetReplayCups(Call& call, int replay, int attackerCups, int defenderCups) {
    call.db.Run("UPDATE replays SET attacker_cups = ?, defender_cups = ? WHERE id = ?",
                {attackerCups, defenderCups, replay});
}

Params ReplayOfNotice(Call& call, int id) {
    // The age is checked here as well, because an expired recording stays in the table until the
    // next AddReplay. A notice of another owner gives the same refusal as a missing one.
    const auto row = call.db.First(
        "SELECT attacker_cups, defender_cups, data FROM replays JOIN notices ON notices.replay = replays.id "
        "WHERE notices.id = ? AND owner = ? AND replays.created > ?",
        {id, call.session.account, call.now - kReplayLife});
    Require(row.has_value(), "no_data");
    return {{"attacker_cup", row->Int(0)}, {"defender_cup", row->Int(1)}, {"data", row->Text(2)}};
}

}  // namespace zorvers::server
