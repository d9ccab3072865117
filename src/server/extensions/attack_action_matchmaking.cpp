#include <algorithm>

#include "server/attack.h"
#include "server/battle_log.h"
#include "server/extensions/extensions.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

constexpr int kCandidatesPerGroup = 10;
constexpr int kLastGroup = 9;
constexpr std::size_t kBotsPerSearch = 6;

/// The bots nearest in cups. The client always opens with the nearest, so the one just attacked sits a search out.
std::vector<const LandPlan*> NearestBots(Call& call) {
    const auto& all = call.world.lands.bots;
    std::vector<const LandPlan*> bots;
    for (const auto& [id, bot] : all) {
        if (id != call.session.lastBotAttacked || all.size() == 1) bots.push_back(&bot);
    }
    const int cups = call.Me().cups;
    std::ranges::stable_sort(bots, {}, [&](const LandPlan* bot) { return std::abs(bot->cups - cups); });
    bots.resize(std::min(bots.size(), kBotsPerSearch));
    return bots;
}

/// The trained players nearest to `cups`, the nearer first and then by id. The two sides of `cups` are each read in
/// the order of the index on cups, so that a search does not sort every account, and both in one statement, which
/// costs one wait for a database of its own.
std::vector<int> NearestInCups(Call& call, int cups, int count) {
    struct Near {
        int distance, id;
        auto operator<=>(const Near&) const = default;
    };
    std::vector<Near> nearest;
    for (const auto& row : call.db.Run(
             "SELECT id, cups FROM (SELECT id, cups FROM accounts WHERE trained = 1 AND cups >= ? ORDER BY cups, id "
             "LIMIT ?) AS above UNION ALL SELECT id, cups FROM (SELECT id, cups FROM accounts WHERE trained = 1 AND "
             "cups < ? ORDER BY cups DESC, id LIMIT ?) AS below",
             {cups, count, cups, count}))
        nearest.push_back({std::abs(row.Int(1) - cups), row.Int(0)});
    std::ranges::sort(nearest);
    nearest.resize(std::min(nearest.size(), static_cast<std::size_t>(count)));
    std::vector<int> ids;
    for (const Near& near : nearest) ids.push_back(near.id);
    return ids;
}

Params CandidateDefenders(Call& call) {
    const int group = std::clamp(call.in.Int("group_index"), 0, kLastGroup);
    const Account& me = call.Me();
    std::vector<int> users;
    int rank = 0;
    const std::vector<int> nearest = NearestInCups(call, me.cups, (kLastGroup + 1) * kCandidatesPerGroup);
    const auto online = call.OnlineAmong(nearest);
    for (const int id : nearest) {
        if (!online.contains(id) && rank++ / kCandidatesPerGroup == group) users.push_back(id);
    }
    Params reply;
    if (!users.empty()) reply.Put("candidateIDs", users);
    // The client keeps its stack of bots between groups, and would meet the same one for ever if it came again.
    if (group > 0) return reply;
    ParamArray bots;
    for (const LandPlan* bot : NearestBots(call)) bots.push_back({{"id", bot->id}, {"Cup", bot->cups}});
    return reply.Merge({{"botMaps", bots}, {"botInterval", call.tables.economy.botInterval}});
}

Params MatchMakeTut(Call& call) {
    const auto bots = NearestBots(call);
    Require(!bots.empty(), "no_land");
    return {
        {"candidateIDs", std::vector<int>{bots[static_cast<unsigned>(call.in.Int("attack_no")) % bots.size()]->id}}};
}

/// A player who is online keeps counters that a lost defense would change behind the client's back.
void RequireAttackable(Call& call, int land) {
    if (call.world.lands.bots.contains(land)) return;
    // Before the owner's account is reached, which would lock it: an owner who is online may be attacking the
    // caller's own land at another server, and the two requests would each wait for the other.
    Require(!call.IsOnline(land), "is_online");
    // The claim of the land, in this request's transaction, settles it.
    Require(FindVisitor(call, land, true) == LandUse::Free, "invalid_status");
    const Account* owner = call.FindPlayer(land);
    Require(owner && owner->singleLevel > kTrainingLevels, "no_land");
    Require(owner->shieldEnd <= call.now, "shielded");
}

Params NextCandidateLand(Call& call) {
    const int land = call.in.Int("candidate_user_id");
    EndVisit(call);
    RequireAttackable(call, land);
    Pay(call.Me(), Currency::Gold, call.MyLeague().skipMap);
    return BeginVisit(call, VisitKind::Match, land);
}

Params CandidateEndView(Call& call) {
    const auto& visit = call.session.visit;
    if (visit && !visit->attacking) EndVisit(call);
    return {};
}

Params LandDataFromRevenge(Call& call) {
    const int notice = call.in.Int("notif_id");
    const int land = call.in.Int("land_id");
    Require(CanAvenge(call, notice, land), "repeat_attack");
    EndVisit(call);
    RequireAttackable(call, land);
    Params reply = BeginVisit(call, VisitKind::Revenge, land);
    call.session.visit->revengeNotice = notice;
    return reply;
}

/// Nothing is at stake, so the owner may be online, shielded or under attack.
Params LandDataFromShareCode(Call& call) {
    const auto owner = call.db.First("SELECT id FROM accounts WHERE land_code = ?", {call.in.Int("code")});
    Require(owner.has_value(), "invalid_code");
    Require(owner->Int(0) != call.session.account, "own_land");
    return BeginVisit(call, VisitKind::Friendly, owner->Int(0));
}

Params LandDataFromLeaderboard(Call& call) {
    const int land = call.in.Int("leader_id");
    Require(land != call.session.account, "own_land");
    Params reply = BeginVisit(call, VisitKind::Friendly, land);
    // It is only looked at: no request ends the view, and none may turn it into an attack.
    EndVisit(call);
    return reply;
}

Params GetSingleLevel(Call& call) { return BeginVisit(call, VisitKind::Single, call.in.Int("landCode")); }

Params ReportLand(Call& call) {
    const int land = call.in.Int("user_land_id");
    if (call.session.visit && call.session.visit->land == land) {
        call.db.Run("INSERT INTO land_reports VALUES (?, ?) ON CONFLICT DO NOTHING", {land, call.session.account});
    }
    return {};
}

}  // namespace

std::vector<Command> MatchmakingCommands() {
    return {{"CandidateDefenders", CandidateDefenders},
            {"MatchMakeTut", MatchMakeTut},
            {"NextCandidateLand", NextCandidateLand},
            {"CandidateEndView", CandidateEndView},
            {"LandDataFromRevenge", LandDataFromRevenge},
            {"LandDataFromShareCode", LandDataFromShareCode},
            {"LandDataFromLeaderboard", LandDataFromLeaderboard},
            {"GetSingleLevel", GetSingleLevel},
            {"ReportLand", ReportLand}};
}

}  // namespace zorvers::server
