/*
 * Books what an attack leads to: changes to the accounts, notices, and the reply for the client.
 * While a visit is open, RecordDeath logs each lost try; FinishAttack or EndVisit then takes the
 * visit out of the session, so that it is booked once. Single levels go through BookSingleLevel,
 * players and bots through BookAttack, and both return an Outcome from which ResultReply builds
 * its answer. The attacker is paid from amounts fixed when the visit began, while a defender loses
 * a share of what the account holds now, so the two need not match.
 */
#include <algorithm>
#include <utility>

#include "rules/formulas.h"
#include "server/attack.h"
#include "server/battle_log.h"
#include "server/production.h"
#include "server/records.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

constexpr int kMaxStars = 3;

/// What an attack moved. The attacker's gains are positive, and so are the defender's losses except for the cups.
struct Outcome {
    bool won = false;
    // For a single level, `percent` covers all runs so far, but `stars` holds just those that the
    // latest run added.
    int percent = 0, stars = 0;
    int elixir = 0, bonus = 0;
    int attackerCups = 0, defenderCups = 0;
    // The bait is gold, the other three are elixir. They stay zero against a bot, which has no
    // account to take from.
    int bait = 0, lostFromStorage = 0, lostFromMine = 0, lostFromTraps = 0;
};

// Seen from the player who holds `cups`, whose league sets the stakes. A loss is capped at what
// the player has: with 10 cups and a computed loss of 25, the result is -10.
int CupChange(const Tables& tables, int cups, int opponentCups, bool won) {
    const LeagueRow& league = tables.LeagueOf(cups);
    const int range = tables.attack.eloRange;
    return won ? rules::WinCups(cups, opponentCups, range, league.winCups)
               : -std::min(cups, rules::LoseCups(cups, opponentCups, range, league.loseCups));
}

// `barrels` is how many were taken, while the weight of each comes from the number on the whole
// land. A bank that was not reached counts as 0.
int PercentOf(const Call& call, const Visit& visit, bool reachedBank, std::size_t barrels) {
    return rules::AttackPercent(reachedBank ? call.tables.attack.bankPercent : 0,
                                BarrelPercent(call.tables, visit.barrelCount), static_cast<int>(barrels));
}

int ElixirOf(const Visit& visit, bool reachedBank, std::size_t barrels) {
    // Dividing first gives each barrel the same whole amount, so barrels taken over several runs
    // add up to the same as in one. The remainder is not paid: 100 elixir over 3 barrels gives 33
    // each, 99 in all.
    return (reachedBank ? visit.bankElixir : 0) + visit.pathElixir / visit.barrelCount * static_cast<int>(barrels);
}

// Describes the caller as of this moment, so BookAttack must build it before the booking moves the
// caller's cups. The fields about the result are left to the code that called it.
Notice DefenseNotice(Call& call, const Visit& visit) {
    const Account& me = call.Me();
    return {.owner = visit.land,
            .defense = true,
            .friendly = visit.kind == VisitKind::Friendly,
            .opponent = me.id,
            .opponentName = me.name,
            .opponentHero = me.hero,
            .opponentLevel = call.MyLevel().level,
            .opponentCups = me.cups};
}

// Needs `outcome.percent` to be set, and the defender's cups not yet moved, because the bait
// depends on their league.
void Plunder(Call& call, Account& defender, Outcome& outcome) {
    // Both factors are percentages, hence the 10000. With 1000 held, a loot share of 20 and an
    // attack of 50 percent, 1000 * 20 * 50 / 10000 takes 100.
    const auto take = [&](int held) { return held * call.tables.economy.lootPercent * outcome.percent / 10000; };
    // The traps must be filled up to now before their elixir is shared out.
    FillTraps(defender, call.tables, call.now);
    defender.elixir -= outcome.lostFromStorage = take(defender.elixir);
    defender.mineElixir -= outcome.lostFromMine = take(static_cast<int>(defender.mineElixir));
    for (PlacedItem& trap : defender.land.items) {
        // The sum is taken before the trap is reduced, so both lines compute the same amount.
        outcome.lostFromTraps += take(trap.elixir);
        trap.elixir -= take(trap.elixir);
    }
    // A lost attack still costs the defender elixir for the barrels taken, but neither gold nor a
    // new shield.
    if (!outcome.won) return;
    defender.gold -= outcome.bait = std::min(defender.gold, call.tables.LeagueOf(defender.cups).bait);
    defender.shieldEnd = call.now + call.tables.economy.shieldSeconds * kSecond;
}

// The percentage comes first, since stars and plunder follow from it. The caller's cups move only
// after both cup changes have been worked out from the old values.
Outcome BookRankedAttack(Call& call, const Visit& visit, bool won, std::size_t barrels) {
    Account& me = call.Me();
    Outcome outcome{won, PercentOf(call, visit, won, barrels)};
    outcome.stars = rules::Stars(outcome.percent);
    outcome.elixir = ElixirOf(visit, won, barrels);
    outcome.bonus = won ? rules::BonusGold(call.MyLeague().bonus, call.MyLevel().level, visit.ownerLevel) : 0;
    // Must come before the next line, which changes `me.cups`. The defender's side is reckoned
    // with the cups seen when the visit began.
    outcome.defenderCups = CupChange(call.tables, visit.ownerCups, me.cups, !won);
    outcome.attackerCups = MoveCups(me, CupChange(call.tables, me.cups, visit.ownerCups, won));
    Earn(me, Currency::Gold, outcome.bonus);
    EarnElixir(me, call.tables, outcome.elixir);
    const Economy& economy = call.tables.economy;
    // A win costs the damage taken, a loss the full cap. With 200 health and a cap of 30 percent,
    // a loss costs 60, and a win with 25 damage costs 25.
    me.health -= std::min(won ? visit.damageTaken : me.health, me.health * economy.maxHealthLossPercent / 100);
    ++(won ? me.attacksWon : me.attacksLost);
    // The piggy bank fills through wins once the player's road has come as far as the shop, and
    // stops at its capacity.
    if (won && me.roadIndex >= call.tables.features.shop) {
        me.piggyGems = std::min(call.tables.attack.piggyCapacity, me.piggyGems + economy.piggyGemsPerWin);
    }
    TallyAttack(call, visit.land, won);
    // For a bot there is no account, and the computed cup change stays in the outcome for the
    // reply.
    if (Account* defender = call.FindPlayer(visit.land)) {
        Plunder(call, *defender, outcome);
        // What was really moved replaces the estimate made from the visit.
        outcome.defenderCups = MoveCups(*defender, outcome.defenderCups);
    }
    return outcome;
}

/// Books an attack on a player or a bot and tells both sides of it.
Outcome BookAttack(Call& call, const Visit& visit, bool won, std::size_t barrels, int replay) {
    const bool ranked = visit.IsRanked();
    // Read before the booking, which moves the caller's cups.
    const int entrance = ranked ? call.MyLeague().entrance : 0;
    Notice defense = DefenseNotice(call, visit);
    // A friendly attack changes no account here: it counts as 100 or 0 percent, with every gain
    // and loss at zero.
    const Outcome outcome = ranked ? BookRankedAttack(call, visit, won, barrels) : Outcome{won, won ? 100 : 0};
    SetReplayCups(call, replay, outcome.attackerCups, outcome.defenderCups);
    AddNotice(call, {.owner = call.session.account,
                     .won = won,
                     .friendly = !ranked,
                     .opponent = visit.land,
                     .opponentName = visit.ownerName,
                     .opponentHero = visit.ownerHero,
                     .opponentLevel = visit.ownerLevel,
                     .opponentCups = visit.ownerCups,
                     .gold = won ? outcome.bonus : entrance,
                     .elixir = outcome.elixir,
                     .cups = outcome.attackerCups,
                     .percent = outcome.percent,
                     .replay = replay});
    // Bots have ids below the first player's and get no notice.
    if (visit.land < kFirstPlayerId) return outcome;
    // The last death of a lost attack was told without cups; the result takes its place.
    if (!won) RemoveNotice(call, visit.lastDeathNotice);
    // From here on the notice tells the defender's side, so the result is turned round and the
    // entrance appears where the attack failed.
    defense.won = !won;
    defense.gold = won ? outcome.bait : entrance;
    defense.elixir = outcome.lostFromStorage + outcome.lostFromMine + outcome.lostFromTraps;
    defense.cups = outcome.defenderCups;
    defense.percent = outcome.percent;
    defense.replay = replay;
    AddNotice(call, defense);
    return outcome;
}

/// Pays for the barrels and the bank that no earlier run took.
Outcome BookSingleLevel(Call& call, const Visit& visit, bool won) {
    Account& me = call.Me();
    // The first run on a level creates an empty entry here.
    SingleResult& result = me.singles[visit.land];
    // The level may have been redrawn with fewer barrels since the result was stored.
    result.barrels.erase(result.barrels.lower_bound(visit.barrelCount), result.barrels.end());
    // Copied after the cleanup and before the insertion, so that the differences below count just
    // this run. If 2 barrels were stored and the run brings one of them and a new one, the size
    // goes from 2 to 3 and one barrel is paid.
    const SingleResult before = result;
    result.barrels.insert(visit.barrels->begin(), visit.barrels->end());
    result.reachedBank |= won;
    result.percent = PercentOf(call, visit, result.reachedBank, result.barrels.size());

    // A level redrawn with more barrels can bring the percentage below the stored one; the maximum
    // keeps the star gain from going negative.
    Outcome outcome{won, result.percent, std::max(0, rules::Stars(result.percent) - rules::Stars(before.percent))};
    outcome.elixir = ElixirOf(visit, won && !before.reachedBank, result.barrels.size() - before.barrels.size());
    EarnElixir(me, call.tables, outcome.elixir);
    // Bonus and cups are paid on the first win of the player's current level. The increment at the
    // end makes sure that a repeat does not qualify again.
    if (won && visit.land == me.singleLevel) {
        // Leagues are numbered from 1, the table from 0.
        outcome.bonus = call.tables.leagues.at(rules::SingleLevelLeague(visit.land, 1) - 1).bonus;
        outcome.attackerCups = MoveCups(me, rules::SingleLevelCups(visit.land, call.MyLeague().winCups));
        Earn(me, Currency::Gold, outcome.bonus);
        ++me.singleLevel;
    }
    TallyAttack(call, visit.land, won);
    return outcome;
}

/// Adds stars to the row. A full row is spent on a chest, or waits for a key.
Params FillStarRow(Call& call, int stars, const std::string& chest) {
    Account& me = call.Me();
    // Taken before the stars are added, so the client can show the row growing from its old state.
    Params reply{{"current_stars", me.chestStars}, {"gained_stars", stars}};
    me.chestStars += stars;
    AdvanceQuest(call, me.starQuest, stars);
    if (me.chestStars < rules::kChestStarSlots) return reply.Put("chest", "low_stars");
    // Without a key the row is held at full and the surplus is dropped. The next call with a key
    // opens the chest, even if it adds no stars.
    if (me.keys <= 0) {
        me.chestStars = rules::kChestStarSlots;
        return reply.Put("chest", "no_keys");
    }
    --me.keys;
    // The surplus carries over: in a row of 10 slots, 9 stars and 3 more leave 2.
    me.chestStars -= rules::kChestStarSlots;
    return reply.Put("chest", chest).Put("chestObj", GrantChest(call, chest));
}

/// The tutorial shows the row filling at each of its levels and builds on the cards that their chests hold.
Params GrantTrainingChest(Call& call, int level) {
    Account& me = call.Me();
    // Uses up a key if there is one, but the chest is granted without one too.
    me.keys = std::max(0, me.keys - 1);
    const std::string chest = "Chest1";
    const auto fixed = call.tables.trainingChests.find(level);
    // The star numbers are for show; `me.chestStars` is not touched. A level without a fixed chest
    // falls back to an ordinary grant.
    return {{"current_stars", rules::kChestStarSlots - kMaxStars},
            {"gained_stars", kMaxStars},
            {"chest", chest},
            {"chestObj", fixed == call.tables.trainingChests.end() ? GrantChest(call, chest)
                                                                   : GrantChest(me, 0, 0, fixed->second)}};
}

// Call it after the booking, since it reads the caller's health as it is then. The overall stars
// come from the percentage and not from `outcome.stars`, which may hold a smaller gain.
Params ResultReply(Call& call, const Visit& visit, const Outcome& outcome, const char* type) {
    return {{"attack_type", type},
            {"reached_bank", outcome.won},
            {"overall_stars", rules::Stars(outcome.percent)},
            {"attacker_cup", outcome.attackerCups},
            {"defender_cup", outcome.defenderCups},
            {"elixir", outcome.elixir},
            {"bonus", outcome.bonus},
            {"bait", outcome.bait},
            {"health", call.Me().health},
            {"defenderLeague", call.tables.LeagueOf(visit.ownerCups).number},
            {"defenderLevel", visit.ownerLevel},
            {"defender_elixir_bank", outcome.lostFromStorage},
            {"defender_elixir_room", outcome.lostFromMine},
            {"defender_elixir_traps", outcome.lostFromTraps}};
}

Params FinishSingleLevel(Call& call, const Visit& visit, bool won) {
    // Must be read before the booking, which advances `singleLevel` on a first win.
    const bool passed = visit.land < call.Me().singleLevel;
    const Outcome outcome = BookSingleLevel(call, visit, won);
    Params reply = ResultReply(call, visit, outcome, "single");
    reply.Merge({{"single_level", visit.land},
                 {"single_check_point", SingleResultText(call.Me().singles[visit.land], visit.barrelCount)},
                 {"already_passed", passed}});
    if (passed || visit.land > kTrainingLevels) return reply.Merge(FillStarRow(call, outcome.stars, "Single"));
    // On a training level a win brings the fixed chest instead of stars, and a loss adds none to
    // the row.
    return reply.Merge(won ? GrantTrainingChest(call, visit.land) : FillStarRow(call, 0, "Single"));
}

}  // namespace

// Needs an open visit. The returned cups are what a loss would cost; nothing is deducted until the
// attack is booked.
int RecordDeath(Call& call, int x, int y, const std::string& recording) {
    Visit& visit = *call.session.visit;
    visit.lastReplay = AddReplay(call, visit, recording);
    const int gold = visit.IsRanked() ? call.MyLeague().entrance : 0;
    if (visit.land >= kFirstPlayerId) {
        Notice notice = DefenseNotice(call, visit);
        notice.won = true;
        notice.gold = gold;
        notice.percent = PercentOf(call, visit, false, visit.barrels->size());
        notice.replay = visit.lastReplay;
        // The id is kept so that a lost attack can replace this notice with the final one. Notices
        // of earlier deaths stay.
        visit.lastDeathNotice = AddNotice(call, notice);
    }
    if (!visit.IsRanked()) return 0;
    if (Account* defender = call.FindPlayer(visit.land)) {
        Land& land = defender->land;
        const Economy& economy = call.tables.economy;
        land.barrelElixir = std::min(economy.barrelCapacity, land.barrelElixir + economy.barrelElixirPerDeath);
        // Beyond the limit no body is added, though the barrel above still gains. The raised
        // `lastItemId` gives each body an id of its own on the land.
        if (land.bodies.size() < rules::kMaxDeadBodies) {
            land.bodies.push_back({++land.lastItemId, x, y, gold, call.Me().name});
        }
    }
    return CupChange(call.tables, call.Me().cups, visit.ownerCups, false);
}

Params FinishAttack(Call& call, bool reachedBank, const std::string& recording) {
    // Needs an open visit. Emptying the session first keeps EndVisit from booking the same attack
    // again as a loss.
    Visit visit = *std::exchange(call.session.visit, std::nullopt);
    if (visit.kind == VisitKind::Single) return FinishSingleLevel(call, visit, reachedBank);

    // The winning run is recorded now; the run that lost was already recorded by RecordDeath.
    const int replay = reachedBank ? AddReplay(call, visit, recording) : visit.lastReplay;
    const Outcome outcome = BookAttack(call, visit, reachedBank, visit.barrels->size(), replay);
    if (!visit.IsRanked()) {
        return ResultReply(call, visit, outcome, "friendly")
            .Merge({{"current_stars", call.Me().chestStars}, {"gained_stars", 0}, {"chest", "friendly"}});
    }
    // The rolled index points into the chest list, so weights and chests must be in the same
    // order. The roll happens even if the row does not fill.
    const std::string& chest = call.tables.starRowChests[call.RollWeighted(call.tables.starRowWeights)];
    return ResultReply(call, visit, outcome, "normal").Merge(FillStarRow(call, outcome.stars, chest));
}

// Does nothing without a visit, so BeginVisit can call it every time.
void EndVisit(Call& call) {
    const auto visit = std::exchange(call.session.visit, std::nullopt);
    // Merely looking at a land costs nothing, whereas an attack that was begun and left is booked
    // as lost.
    if (!visit || !visit->attacking) return;
    // A single level's lost run may end with the way back to the castle, and its result showed the barrels taken:
    // they are paid as when the loss is told.
    if (visit->kind == VisitKind::Single) {
        BookSingleLevel(call, *visit, false);
        return;
    }
    // No barrels and no stars: a chest's cards would reach the client only at its next login.
    BookAttack(call, *visit, false, 0, visit->lastReplay);
}

}  // namespace zorvers::server
