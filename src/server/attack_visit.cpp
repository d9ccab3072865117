/*
 * Opens a visit to a land and tells who else is using one. BeginVisit closes the previous visit,
 * has FindTarget bring a level, a bot or a player's land into the common form of a Target, and
 * stores in the session the amounts from which the attack will later be paid. The reply is built
 * from the same values, so client and server start from the same figures. FindVisitor looks
 * through this server's sessions first and then asks the cluster, if there is one.
 */
#include "rules/formulas.h"
#include "server/attack.h"
#include "server/production.h"
#include "server/records.h"

namespace zorvers::server {
namespace {

/// A land of any kind, as an attacker meets it.
struct Target {
    std::string name;
    int xp, cups, hero;
    // All that can be won here, bank and path together.
    int elixir;
    std::vector<PlacedItem> items;
    // Keyed by the kind of item, so all traps of a kind share one level.
    std::map<int, int> trapLevels;
    LandRun run;
};

Target TargetOf(Call& call, const LandPlan& plan) {
    // A plan names a level, but a Target carries experience as a player does; BeginVisit turns it
    // back into a level.
    Target target{plan.owner, XpOfLevel(call.tables, plan.ownerLevel), plan.cups, plan.hero, plan.elixir, plan.items};
    for (const PlacedItem& placed : plan.items) {
        if (call.tables.items.at(placed.item).IsTrap()) target.trapLevels[placed.item] = plan.trapLevel;
    }
    target.run = plan.run;
    return target;
}

Target TargetOf(Call& call, Account owner) {
    // On a copy: the owner may be looking at these traps, and must collect what was shown.
    FillTraps(owner, call.tables, call.now);
    // The elixir starts at 0 and is set below, once the traps have been added up.
    Target target{owner.name, owner.xp, owner.cups, owner.hero, 0, owner.land.items};
    int hoard = owner.elixir + static_cast<int>(owner.mineElixir);
    for (const PlacedItem& placed : owner.land.items) {
        if (!call.tables.items.at(placed.item).IsTrap()) continue;
        // Every trap on the land must have its card in the owner's collection, otherwise `at`
        // throws.
        target.trapLevels[placed.item] = owner.cards.at(placed.item).level;
        hoard += placed.elixir;
    }
    // The league's loot comes on top of the owner's share. With a loot of 200, a hoard of 1000 and
    // 20 percent, the target is worth 400.
    target.elixir = call.tables.LeagueOf(owner.cups).loot + hoard * call.tables.economy.lootPercent / 100;
    target.run = StoredRun(call, owner.id);
    return target;
}

Target FindTarget(Call& call, VisitKind kind, int land) {
    const auto& plans = kind == VisitKind::Single ? call.world.lands.singles : call.world.lands.bots;
    if (const auto plan = plans.find(land); plan != plans.end()) return TargetOf(call, plan->second);
    // An id that is not among the single levels must not fall through to a player's account.
    const Account* owner = kind == VisitKind::Single ? nullptr : call.FindPlayer(land);
    Require(owner, "no_land");
    return TargetOf(call, *owner);
}

}  // namespace

// The barrels share what the bank leaves: with 40 for the bank and 8 barrels, each is worth 7.5.
// `barrelCount` must not be zero.
float BarrelPercent(const Tables& tables, int barrelCount) {
    return static_cast<float>(100 - tables.attack.bankPercent) / static_cast<float>(barrelCount);
}

Params BeginVisit(Call& call, VisitKind kind, int land) {
    // Comes before the target is read, because booking an abandoned attack can change the very
    // account that is visited next.
    EndVisit(call);
    const Target target = FindTarget(call, kind, land);
    const int bankElixir = rules::BankElixir(target.elixir, call.tables.attack.bankPercent);
    Visit& visit = call.session.visit.emplace(Visit{.kind = kind,
                                                    .actionId = ++call.session.lastActionId,
                                                    .land = land,
                                                    .ownerName = target.name,
                                                    .ownerCups = target.cups,
                                                    .ownerLevel = call.tables.LevelOf(target.xp).level,
                                                    .ownerHero = target.hero,
                                                    .bankElixir = bankElixir,
                                                    .pathElixir = target.elixir - bankElixir,
                                                    .barrelCount = CountPathPoints(target.run.path),
                                                    .allowedSeconds = target.run.seconds + call.MyLeague().addedTime});
    // Only the levels of the traps in sight: the rest of the owner's collection is private.
    std::map<int, Card> cards;
    // The count is sent as 0 and not taken from the owner's card.
    for (const auto& [trap, level] : target.trapLevels) cards[trap] = {level, 0};
    for (const PlacedItem& placed : target.items) {
        if (!cards.contains(placed.item)) continue;
        // Damage is stored per placed trap, not per kind. Levels start at 1 and the table at 0, so
        // level 1 reads the first entry.
        visit.trapDamage[placed.id] = call.tables.items.at(placed.item).damage.at(cards[placed.item].level - 1);
    }
    return {{"actionID", visit.actionId},
            {"otherUserData", Params{{"id", land}, {"name", target.name}, {"xp", target.xp}, {"Cup", target.cups}}},
            {"otherLandData", LandRecord(call, land, "Valid", target.run)},
            {"otherUserItems", ItemRecords(target.items)},
            {"otherUserUnlocks", CardRecords(cards)},
            {"bank_elixir", visit.bankElixir},
            {"path_elixir", visit.pathElixir},
            {"barrel_percent", BarrelPercent(call.tables, visit.barrelCount)}};
}

LandUse FindVisitor(Call& call, int land, bool asHeard) {
    if (const auto found = call.world.visitors.find(land); found != call.world.visitors.end()) {
        for (const int connection : found->second) {
            const Session& other = call.world.sessions.at(connection);
            // The caller's own visit does not block the land, nor does a friendly one. The land is
            // compared again, so a session counts only if its present visit is to this land.
            if (&other != &call.session && other.visit && other.visit->land == land && other.visit->IsRanked()) {
                return other.visit->attacking ? LandUse::Attacked : LandUse::Viewed;
            }
        }
    }
    if (!call.world.cluster) return LandUse::Free;
    // This answer has no word on whether the land is under attack, so a held land is reported as
    // viewed.
    if (asHeard) return call.world.cluster->HeldElsewhere(land) ? LandUse::Viewed : LandUse::Free;
    const auto elsewhere = call.world.cluster->UsedElsewhere(land);
    if (!elsewhere) return LandUse::Free;
    // Three states in one optional: empty is free, true is attacked, false is viewed.
    return *elsewhere ? LandUse::Attacked : LandUse::Viewed;
}

}  // namespace zorvers::server
