#include "server/call.h"

#include <algorithm>
#include <fstream>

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

/// Far more than play at once; the rest are read again when they are needed.
constexpr std::size_t kRememberedAccounts = 5000;

}  // namespace

World::World(const std::filesystem::path& assets, const std::filesystem::path& data, std::uint64_t seed)
    : tables(assets / "tables"),
      lands(assets / "lands", tables),
      dataFolder(data),
      clientVersion(ShippedVersion(assets)),
      db(data / "zorvers.sqlite"),
      random(seed) {}

Call::Call(World& shared, Session& own, const Params& request, Time time)
    : world(shared), tables(shared.tables), db(shared.db), session(own), in(request), now(time) {}

Account& Call::Me() {
    Account* me = FindPlayer(session.account);
    Require(me, "not logged in");
    return *me;
}

Account* Call::FindPlayer(int id) {
    if (const auto loaded = accounts.find(id); loaded != accounts.end()) return &loaded->second.account;
    Loaded* loaded = nullptr;
    if (const auto known = world.committed.find(id); known != world.committed.end()) {
        loaded = &(accounts[id] = {known->second});
    } else {
        const auto row = db.First("SELECT state, cups FROM accounts WHERE id = ?", {id});
        if (!row) return nullptr;
        loaded = &(accounts[id] = {DeserialiseAccount(row->Text(0))});
        // The end of a season cuts the column alone, so that it need not read and write every document.
        loaded->account.cups = row->Int(1);
    }
    // Before the request can change a level or a key count, on which the rates and capacities depend. Production
    // only depends on the time, so an account that is merely looked at is produced again, alike, at its next load.
    Produce(loaded->account, tables, now);
    loaded->stored = loaded->account;
    return &loaded->account;
}

const Account* Call::ReadPlayer(int id) {
    if (const auto loaded = accounts.find(id); loaded != accounts.end()) return &loaded->second.account;
    if (const auto known = world.committed.find(id); known != world.committed.end()) return &known->second;
    return FindPlayer(id);
}

void Call::StoreAccounts() {
    for (auto& [id, loaded] : accounts) {
        const Account& account = loaded.account;
        if (account == loaded.stored) continue;
        db.Run("UPDATE accounts SET name = ?, cups = ?, trained = ?, state = ? WHERE id = ?",
               {account.name, account.cups, account.singleLevel > kTrainingLevels ? 1 : 0, Serialise(account), id});
        loaded.stored = account;
    }
}

void Call::Remember() {
    if (world.committed.size() > kRememberedAccounts) world.committed.clear();
    for (auto& [id, loaded] : accounts) world.committed.insert_or_assign(id, std::move(loaded.stored));
    accounts.clear();
}

bool Call::IsOnline(int account) const {
    return std::ranges::any_of(world.sessions, [&](const auto& entry) { return entry.second.account == account; });
}

void Call::PushTo(const std::function<bool(int)>& wanted, const std::string& name, const Params& params) {
    for (const auto& [connection, other] : world.sessions) {
        if (other.zone == Zone::Game && wanted(other.account)) pushes.push_back({connection, name, params});
    }
}

int Call::Roll(std::size_t count) { return static_cast<int>(world.random() % count); }

int Call::RollWeighted(const std::vector<int>& weights) {
    return std::discrete_distribution<int>(weights.begin(), weights.end())(world.random);
}

}  // namespace zorvers::server
