/*
 * Carries an attack from its start to its result, through commands that act on the one visit held
 * in the session. A land on view becomes an attack in StartAttack, while a single level is opened
 * and started in one request. Hits, barrels, deaths and retries then change that visit, and Finish
 * checks a claimed win against the clock and the recording before FinishAttack settles it. The
 * matchmaking and progress commands are joined to the same extension.
 */
#include <algorithm>

#include "rules/formulas.h"
#include "rules/run_check.h"
#include "server/attack.h"
#include "server/battle_log.h"
#include "server/extensions/extensions.h"
#include "server/recording.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

/// A body must lie where the editor's camera can reach it.
constexpr int kBodyLimitX = 55;
constexpr int kBodyLimitY = 18;
/// Far beyond any hero's health; it only keeps the sum from overflowing.
constexpr int kDamageLimit = 1000000;

// The reference points into the session's visit, so it must not be used after a call that ends or
// replaces that visit.
Visit& OpenAttack(Call& call) {
    Require(call.session.visit && call.session.visit->attacking, "no attack");
    return *call.session.visit;
}

Params StartAttack(Call& call) {
    auto& visit = call.session.visit;
    // Both ids must match the land on view, so a late request for an earlier view cannot start an
    // attack on the present one.
    Require(visit && !visit->attacking && visit->kind != VisitKind::Single &&
                visit->actionId == call.in.Int("action_id") && visit->land == call.in.Int("candidate_land_id"),
            "not viewing");
    visit->attacking = true;
    visit->triedAt = call.now;
    if (visit->IsRanked()) {
        Pay(call.Me(), Currency::Gold, call.MyLeague().entrance);
        call.Me().shieldEnd = 0;
    }
    if (visit->kind == VisitKind::Revenge) MarkAvenged(call, visit->revengeNotice);
    // Ids below kFirstPlayerId are bots. NearestBots leaves this one out of the next search unless
    // it is the only bot.
    if (visit->land < kFirstPlayerId) call.session.lastBotAttacked = visit->land;
    return {{"actionID", visit->actionId}};
}

Params AttackSingleLevel(Call& call) {
    const int level = call.in.Int("land_id");
    // With singleLevel at 5, level 5 and those before it may be played, and level 6 is locked.
    Require(level <= call.Me().singleLevel, "locked");
    BeginVisit(call, VisitKind::Single, level);
    call.session.visit->attacking = true;
    call.session.visit->triedAt = call.now;
    return {};
}

Params RetryAttack(Call& call) {
    Visit& visit = OpenAttack(call);
    Require(visit.IsRanked() && visit.dead && visit.actionId == call.in.Int("action_id"), "no retry");
    const LeagueRow& league = call.MyLeague();
    if (call.in.Bool("guide")) {
        Pay(call.Me(), Currency::Gem, league.guideGems);
    } else {
        // The client priced the retry by its own count, which may not be lower than the deaths seen here.
        const int retries = std::max(visit.deaths, call.in.Int("retryCount"));
        // With three deaths seen here, a retryCount of 2 is priced as 3 and one of 5 as 5.
        Pay(call.Me(), Currency::Gold, rules::RetryGold(call.tables.attack.retryBase, retries, league.entrance));
    }
    visit.dead = false;
    visit.damageTaken = 0;
    // BelieveWin measures from this moment, so time spent on earlier tries does not count towards
    // this one. The deaths are kept, as they price the next retry.
    visit.triedAt = call.now;
    return {};
}

// A hit with no attack running, or by a trap that the visit does not list, is answered rather than
// refused. Otherwise damage adds up over the try: at 100 health, hits of 40 give 40, 80 and 120,
// and the third reports death.
Params AttackerHit(Call& call) {
    auto& visit = call.session.visit;
    const int trap = call.in.Int("land_item_id");
    if (!visit || !visit->attacking || !visit->trapDamage->contains(trap)) return {{"dead", false}};
    visit->damageTaken = std::min(kDamageLimit, visit->damageTaken + visit->trapDamage->at(trap));
    return {{"dead", visit->damageTaken >= call.Me().health}};
}

Params CollectElixirBarrel(Call& call) {
    Visit& visit = OpenAttack(call);
    const int barrel = call.in.Int("barrel_idx");
    Require(!visit.dead && barrel >= 0 && barrel < visit.barrelCount, "no barrel");
    visit.barrels.Edit().insert(barrel);
    return {};
}

Params AttackerDeath(Call& call) {
    Visit& visit = OpenAttack(call);
    // A second death is refused until RetryAttack clears the flag.
    Require(visit.kind != VisitKind::Single && !visit.dead, "no attack");
    // A friendly attack is retried without a request, so only a ranked one waits for it.
    visit.dead = visit.IsRanked();
    ++visit.deaths;
    const ItemRow* cause = call.tables.FindItem(call.in.Int("deathCauseID"));
    if (cause && cause->IsTrap()) ++call.Me().deathsByTrap[cause->id];
    // A position out of range is moved to the edge, not refused: x 70 becomes 55 and y -30 becomes
    // -18.
    const int x = std::clamp(call.in.Int("x_pos"), -kBodyLimitX, kBodyLimitX);
    const int y = std::clamp(call.in.Int("y_pos"), -kBodyLimitY, kBodyLimitY);
    return {{"attacker_cups", RecordDeath(call, x, y, call.in.String("replay"))}};
}

/// A run that reached the bank must have been one: from the gate to the bank at the hero's pace, in the time that
/// the land gives and that has passed since the try began.
void BelieveWin(Call& call, const Visit& visit, const std::string& recording) {
    const float passed = static_cast<float>(call.now - visit.triedAt) / kSecond;
    Require(passed + rules::kSlackSeconds >= rules::FastestCrossingSeconds(), "run not believed");
    // A single level's win comes without its recording.
    if (visit.kind == VisitKind::Single) return;
    const auto run = UnpackRun(recording);
    Require(run && !run->died, "run not believed");
    Require(rules::CheckRun(run->samples, true, static_cast<float>(visit.allowedSeconds)) == rules::RunFault::None,
            "run not believed");
    // A recording that outlasts the time since the try began, by more than the slack, cannot have
    // been played in it.
    Require(passed + rules::kSlackSeconds >= rules::RunSeconds(run->samples.size()), "run not believed");
}

Params Finish(Call& call) {
    const bool reachedBank = call.in.Bool("reached_bank");
    const Visit& visit = OpenAttack(call);
    // A dead attacker may still finish, but only with a loss.
    Require(!visit.dead || !reachedBank, "attacker is dead");
    // The recording may be absent: a loss is not checked here, and a single level's win is
    // accepted before any recording is unpacked.
    const std::string recording = call.in.Has("attack_data") ? call.in.String("attack_data") : "";
    if (reachedBank) BelieveWin(call, visit, recording);
    return FinishAttack(call, reachedBank, recording);
}

Params ReplayData(Call& call) { return ReplayOfNotice(call, call.in.Int("notif_id")); }

}  // namespace

Extension AttackActionExtension() {
    Extension extension{"AttackAction",
                        Zone::Game,
                        "action",
                        {{"StartAttack", StartAttack},
                         {"AttackSingleLevel", AttackSingleLevel},
                         {"RetryAttack", RetryAttack},
                         {"AttackerHit", AttackerHit},
                         {.name = "CollectElixirBarrel", .handle = CollectElixirBarrel, .silent = true},
                         {"AttackerDeath", AttackerDeath},
                         {"FinishAttack", Finish},
                         {"ReplayData", ReplayData}}};
    std::ranges::move(MatchmakingCommands(), std::back_inserter(extension.commands));
    std::ranges::move(ProgressCommands(), std::back_inserter(extension.commands));
    return extension;
}

}  // namespace zorvers::server
