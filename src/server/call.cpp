#include "server/call.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "server/production.h"

namespace zorvers::server {
namespace {

std::string ShippedVersion(const std::filesystem::path& assets) {
    std::ifstream settings(assets / "BuildSettings.txt");
    for (std::string word; settings >> word;) {
        if (word.starts_with("version=")) return word.substr(8, word.rfind('.') - 8);
    }
    throw std::runtime_error("BuildSettings.txt names no version");
}

/// Accounts of players who are not online that stay in memory; the rest are read again when they are needed.
constexpr std::size_t kRememberedAccounts = 5000;

/// Whatever a client asks, no request takes a count of the player below zero. One that is below already, as a
/// damaged store or an older server could have left it, may only rise. A request that breaks this is a fault of
/// ours: it is refused whole, and logged.
void RequireSoundCounts(const Account& before, const Account& after) {
    const auto check = [&](const char* what, double was, double is) {
        if (is < 0 && is < was)
            throw std::logic_error(
                fmt::format("the {} of account {} would fall from {} to {}", what, after.id, was, is));
    };
    check("gold", before.gold, after.gold);
    check("gems", before.gems, after.gems);
    check("elixir", before.elixir, after.elixir);
    check("keys", before.keys, after.keys);
    check("health", before.health, after.health);
    check("cups", before.cups, after.cups);
    check("xp", before.xp, after.xp);
    check("stars", before.chestStars, after.chestStars);
    check("piggy bank", before.piggyGems, after.piggyGems);
    check("mine", before.mineElixir, after.mineElixir);
    check("keys in the making", before.forgedKeys, after.forgedKeys);
    check("barrel", before.land.barrelElixir, after.land.barrelElixir);
    for (const auto& [item, card] : after.cards) {
        const auto had = before.cards.find(item);
        check("cards", had == before.cards.end() ? 0 : had->second.count, card.count);
    }
    for (const PlacedItem& trap : after.land.items) {
        const auto had = std::ranges::find(before.land.items, trap.id, &PlacedItem::id);
        check("trap's elixir", had == before.land.items.end() ? 0 : had->elixir, trap.elixir);
    }
}

}  // namespace

World::World(const std::filesystem::path& assets, const std::filesystem::path& data, std::uint64_t seed,
             const std::string& database, bool flushEachCommit)
    : tables(assets / "tables"),
      lands(assets / "lands", tables),
      dataFolder(data),
      clientVersion(ShippedVersion(assets)),
      db(database.empty() ? (data / "zorvers.sqlite").string() : database, flushEachCommit),
      cluster(db.IsShared() ? std::make_unique<Cluster>(db, database) : nullptr),
      random(seed) {}

Call::Call(World& shared, Session& own, const Params& request, Time time)
    : world(shared), tables(shared.tables), db(shared.db), session(own), in(request), now(time) {}

Call::~Call() {
    for (auto& [id, loaded] : accounts) {
        if (!loaded.kept) continue;
        Account& kept = loaded.kept.mapped();
        kept.mineElixir = loaded.keptWas.mineElixir;
        kept.forgedKeys = loaded.keptWas.forgedKeys;
        kept.producedAt = loaded.keptWas.producedAt;
        // Nothing adds to the copies while a request holds one, so its place is free.
        world.committed.insert(std::move(loaded.kept));
    }
}

Account& Call::Me() {
    Account* me = FindPlayer(session.account);
    Require(me, "not logged in");
    return *me;
}

Account* Call::FindPlayer(int id) {
    if (const auto loaded = accounts.find(id); loaded != accounts.end()) return &loaded->second.account;
    auto known = world.committed.find(id);
    if (db.IsShared()) {
        // The row stays locked until the commit, so a request at another server that changes the account waits for
        // this one, and then reads what it wrote. The document comes in the same trip, only if the copy is stale.
        const auto kept = world.committedVersions.find(id);
        const std::int64_t keptVersion =
            known == world.committed.end() || kept == world.committedVersions.end() ? -1 : kept->second;
        const auto row = db.First(
            "SELECT version, CASE WHEN version = ? THEN NULL ELSE state END, cups FROM accounts WHERE id = ? FOR "
            "UPDATE",
            {keptVersion, id});
        if (!row) return nullptr;
        if (row->Long(0) == keptVersion) {
            Loaded& loaded = accounts[id];
            loaded.kept = world.committed.extract(known);
            loaded.version = keptVersion;
            return Load(loaded);
        }
        Account read = DeserialiseAccount(row->Text(1));
        read.cups = row->Int(2);
        Loaded& loaded = accounts[id];
        loaded.read = std::move(read);
        loaded.version = row->Long(0);
        return Load(loaded);
    }
    if (known != world.committed.end()) {
        Loaded& loaded = accounts[id];
        loaded.kept = world.committed.extract(known);
        return Load(loaded);
    }
    const auto row = db.First("SELECT state, cups FROM accounts WHERE id = ?", {id});
    if (!row) return nullptr;
    Account read = DeserialiseAccount(row->Text(0));
    // The end of a season cuts the column alone, so that it need not read and write every document.
    read.cups = row->Int(1);
    Loaded& loaded = accounts[id];
    loaded.read = std::move(read);
    return Load(loaded);
}

Account* Call::Load(Loaded& loaded) {
    Account& stored = loaded.Stored();
    loaded.keptWas = {stored.mineElixir, stored.forgedKeys, stored.producedAt};
    // Before the request can change a level or a key count, on which the rates and capacities depend. Production
    // only depends on the time, so an account that is merely looked at is produced again, alike, at its next load.
    Produce(stored, tables, now);
    loaded.account = stored;
    return &loaded.account;
}

const Account* Call::ReadPlayer(int id) {
    if (const auto loaded = accounts.find(id); loaded != accounts.end()) return &loaded->second.account;
    // Unchecked even when other servers share the database: it serves to look at players who are online here, whose
    // documents only their own requests change, and those run here.
    if (const auto known = world.committed.find(id); known != world.committed.end()) return &known->second;
    return FindPlayer(id);
}

void Call::StoreAccounts() {
    for (auto& [id, loaded] : accounts) {
        const Account& account = loaded.account;
        if (account == loaded.Stored()) continue;
        if (!damages) RequireSoundCounts(loaded.Stored(), account);
        db.Run(db.Either("UPDATE accounts SET name = ?, cups = ?, trained = ?, state = ? WHERE id = ?",
                         "UPDATE accounts SET name = ?, cups = ?, trained = ?, state = ?, version = version + 1 "
                         "WHERE id = ?"),
               {account.name, account.cups, account.singleLevel > kTrainingLevels ? 1 : 0, Serialise(account), id});
        ++loaded.version;
    }
}

void Call::Remember() {
    // Those online stay, since nearly every request reads them; the limit grows with them so that the sweep happens
    // only once in many requests.
    if (world.committed.size() > kRememberedAccounts + world.online.size()) {
        std::erase_if(world.committed, [&](const auto& entry) { return !world.online.contains(entry.first); });
        std::erase_if(world.committedVersions,
                      [&](const auto& entry) { return !world.committed.contains(entry.first); });
    }
    for (auto& [id, loaded] : accounts) {
        // What the request committed is its own copy: written, or still equal to the stored one.
        if (loaded.kept) {
            if (loaded.kept.mapped().roadIndex != loaded.account.roadIndex && world.online.contains(id))
                world.chatReadersStale = true;
            loaded.kept.mapped() = std::move(loaded.account);
            world.committed.insert(std::move(loaded.kept));
        } else {
            const auto before = world.committed.find(id);
            const bool moved = before == world.committed.end() || before->second.roadIndex != loaded.account.roadIndex;
            if (moved && world.online.contains(id)) world.chatReadersStale = true;
            world.committed.insert_or_assign(id, std::move(loaded.account));
        }
        world.committedVersions.insert_or_assign(id, loaded.version);
    }
    accounts.clear();
}

bool Call::IsOnline(int account) {
    return world.online.contains(account) || (world.cluster && world.cluster->OnlineElsewhere(account));
}

std::unordered_set<int> Call::OnlineAmong(const std::vector<int>& ids) {
    std::unordered_set<int> online = world.cluster ? world.cluster->OnlineElsewhere(ids) : std::unordered_set<int>{};
    for (const int id : ids) {
        if (world.online.contains(id)) online.insert(id);
    }
    return online;
}

void Call::PushToPlayer(int account, const std::string& name, const Params& params) {
    if (const auto found = world.online.find(account); found != world.online.end()) {
        pushes.push_back({{found->second}, name, params});
    } else if (world.cluster) {
        world.cluster->Announce("push", {{"account", account}, {"name", name}, {"params", params}});
    }
}

int Call::Roll(std::size_t count) { return static_cast<int>(world.random() % count); }

int Call::RollWeighted(const std::vector<int>& weights) {
    return std::discrete_distribution<int>(weights.begin(), weights.end())(world.random);
}

}  // namespace zorvers::server
