#include "crowd.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include <cmath>

#include "line.h"
#include "loop.h"
#include "server/recording.h"

namespace zorvers::load {
namespace {

using link::Frame;
using link::FrameKind;
using link::Params;

/// Sign-ups that each loop keeps going at once.
constexpr int kSignUpsAtOnce = 16;

/// Players on loopback come from addresses of their own, a few to each, as they would from their homes.
std::string SourceOf(const Address& server, int player) {
    if (!server.host.starts_with("127.")) return "";
    const int home = player / 4;
    return fmt::format("127.1.{}.{}", home / 250, home % 250 + 1);
}

/// A player who goes round the castle and attacks, as fast as a person taps.
class Player {
public:
    Player(const Settings& settings, Loop& loop, Timings& timings, const Credentials& account, int index)
        : settings(settings),
          loop(loop),
          timings(timings),
          account(account),
          index(index),
          line(loop),
          random(static_cast<unsigned>(index)) {}

    Task<> Play(Clock::time_point start, Clock::time_point end) {
        until = end;
        co_await loop.Until(start + settings.ramp * index / settings.players);
        try {
            const Address& server = settings.servers[ServerOf(settings, index)];
            co_await line.Connect(server, SourceOf(server, index));
            const auto sent = Clock::now();
            asking = "(login)";
            line.Send({FrameKind::Login, "DefenseZone", {{"user", account.username}, {"password", account.password}}});
            if ((co_await line.Reply()).kind != FrameKind::Login) throw std::runtime_error("login refused");
            Time("(login)", sent);
            const Params user = co_await Ask("UserData");
            id = user.Object("user").Int("id");
            while (Clock::now() < until) co_await Round();
        } catch (const std::exception& error) {
            ++timings.lostConnections;
            ++timings.lostBy[fmt::format("{}, {}", line.Why().empty() ? error.what() : line.Why(), asking)];
        }
    }

private:
    Task<Params> Ask(const char* extension, const char* key = "", const char* command = "", Params request = {}) {
        if (*key) request.Put(key, command);
        asking = *command ? command : extension;
        const auto sent = Clock::now();
        line.Send({FrameKind::Extension, extension, std::move(request)});
        Frame reply = co_await line.Reply();
        Time(*command ? command : extension, sent);
        if (reply.params.Has("error") && reply.params.String("error") != "none") {
            ++timings.refusals[std::string(*command ? command : extension) + ": " + reply.params.String("error")];
        }
        const auto pause =
            std::uniform_int_distribution<long>(settings.thinkMin.count(), settings.thinkMax.count())(random);
        co_await loop.Until(Clock::now() + pause * std::chrono::milliseconds(1));
        co_return std::move(reply.params);
    }

    void Time(const std::string& name, Clock::time_point sent) {
        const auto taken = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent);
        timings.byRequest[name].push_back(static_cast<long>(taken.count()));
        if (taken > std::chrono::milliseconds(50)) {
            ++timings.slowBySecond[std::chrono::duration_cast<std::chrono::seconds>(sent.time_since_epoch()).count()];
        }
    }

    Task<Params> Act(const char* action, Params request = {}) {
        return Ask("AttackAction", "action", action, std::move(request));
    }

    int ChooseTarget(const Params& candidates) {
        if (candidates.Has("candidateIDs") && random() % 2 == 0) {
            const auto& users = candidates.Ints("candidateIDs");
            return users[random() % users.size()];
        }
        if (candidates.Has("botMaps") && !candidates.Array("botMaps").empty()) {
            const auto& bots = candidates.Array("botMaps");
            return bots[random() % bots.size()].Int("id");
        }
        return 0;
    }

    // Each request's keys are put together before it is awaited, as the compiler mishandles a list of them inside
    // the awaiting expression.
    Task<> Round() {
        co_await Ask("CastleData");
        co_await Ask("UnlockChest", "CMD", "GetDailyChests");
        co_await Ask("Shop", "CMD", "GetOffers");
        co_await Ask("Notifications", "action", "NotificationList");
        Params own{{"user_land_id", id}};
        co_await Ask("DefenseData", "CMD", "GetData", std::move(own));
        Params group{{"group_index", 0}};
        const Params candidates = co_await Act("CandidateDefenders", std::move(group));
        const int target = ChooseTarget(candidates);
        if (target == 0) co_return;
        Params candidate{{"candidate_user_id", target}};
        const Params view = co_await Act("NextCandidateLand", std::move(candidate));
        if (view.String("error") != "none") co_return;
        Params attack{{"action_id", view.Int("actionID")}, {"candidate_land_id", target}};
        co_await Act("StartAttack", std::move(attack));
        const auto began = Clock::now();
        for (const Params& item : view.Array("otherUserItems")) {
            if (random() % 4 != 0) continue;
            Params hit{{"land_item_id", item.Int("id")}};
            co_await Act("AttackerHit", std::move(hit));
        }
        const bool won = random() % 2 == 0;
        const server::RecordedRun run = server::StraightRun(!won);
        // The server pays for a run only once it could have been run.
        if (began + server::Lasting(run) > until) co_return;
        co_await loop.Until(began + server::Lasting(run));
        if (won) {
            Params finish{{"reached_bank", true}, {"attack_data", server::PackRun(run)}};
            co_await Act("FinishAttack", std::move(finish));
        } else {
            Params death{{"x_pos", 20}, {"y_pos", 3}, {"deathCauseID", 101}, {"replay", server::PackRun(run)}};
            co_await Act("AttackerDeath", std::move(death));
            Params finish{{"reached_bank", false}};
            co_await Act("FinishAttack", std::move(finish));
        }
        if (random() % 5 == 0) {
            Params message{{"type", "Message"}, {"message", "Who wants a rematch?"}};
            co_await Ask("Chat", "CMD", "SendGlobalMessage", std::move(message));
        }
        if (random() % 10 == 0) {
            co_await Ask("Statistics", "CMD", "Profile");
            co_await Ask("Statistics", "CMD", "CupsLeaderboard");
            Params league{{"league", 1}};
            co_await Ask("Statistics", "CMD", "LeagueLeaderboard", std::move(league));
        }
        co_await Ask("Ping");
    }

    const Settings& settings;
    Loop& loop;
    Timings& timings;
    const Credentials& account;
    const int index;
    Connection line;
    std::mt19937 random;
    int id = 0;
    /// The request whose reply is awaited, for the report of a lost connection.
    std::string asking = "(connect)";
    Clock::time_point until;
};

/// Signs up the devices whose turn `next` hands out, one after another, until there are none left.
Task<> SignUpSome(const Settings& settings, Loop& loop, const std::vector<std::size_t>& homes,
                  std::vector<Credentials>& accounts, std::atomic<int>& next, std::exception_ptr& failure,
                  std::mutex& failing) {
    for (int device = next++; device < std::ssize(homes); device = next++) {
        try {
            const Address& server = settings.servers.at(homes[device]);
            Connection line(loop);
            co_await line.Connect(server, SourceOf(server, device));
            const std::string name = fmt::format("load-device-{}-{}", std::random_device()(), device);
            line.Send({FrameKind::Login, "SignupZone", {{"user", name}, {"password", "-1"}}});
            if ((co_await line.Reply()).kind != FrameKind::Login) throw std::runtime_error("the sign-up zone refused");
            line.Send({FrameKind::Extension, "Signup", {{"CMD", "CheckDevice"}, {"lang", "English"}}});
            const Params reply = (co_await line.Reply()).params;
            accounts[device] = {reply.String("username"), reply.String("password")};
            if (!settings.debugVeteran) continue;
            Connection game(loop);
            co_await game.Connect(server, SourceOf(server, device));
            game.Send({FrameKind::Login,
                       "DefenseZone",
                       {{"user", accounts[device].username}, {"password", accounts[device].password}}});
            if ((co_await game.Reply()).kind != FrameKind::Login) throw std::runtime_error("login refused");
            game.Send({FrameKind::Extension, "Debug", {{"CMD", "Debug_Veteran"}}});
            if ((co_await game.Reply()).params.String("error") != "none") {
                throw std::runtime_error("the server does not allow the developer commands");
            }
        } catch (const std::exception&) {
            const std::lock_guard lock(failing);
            if (!failure) failure = std::current_exception();
            next = static_cast<int>(homes.size());
        }
    }
}

/// Runs each loop on a thread of its own until all its tasks have finished.
void RunAll(std::vector<std::unique_ptr<Loop>>& loops) {
    std::vector<std::thread> threads;
    for (auto& loop : loops) threads.emplace_back([&loop] { loop->Run(); });
    for (std::thread& thread : threads) thread.join();
}

}  // namespace

void Timings::Merge(Timings&& other) {
    for (auto& [name, spans] : other.byRequest) {
        auto& all = byRequest[name];
        all.insert(all.end(), spans.begin(), spans.end());
    }
    for (const auto& [phrase, count] : other.refusals) refusals[phrase] += count;
    for (const auto& [cause, count] : other.lostBy) lostBy[cause] += count;
    for (const auto& [second, count] : other.slowBySecond) slowBySecond[second] += count;
    lostConnections += other.lostConnections;
}

std::vector<Credentials> SignUp(const Settings& settings, const std::vector<std::size_t>& homes) {
    std::vector<Credentials> accounts(homes.size());
    std::vector<std::unique_ptr<Loop>> loops;
    std::atomic<int> next = 0;
    std::exception_ptr failure;
    std::mutex failing;
    for (int thread = 0; thread < settings.threads; ++thread) {
        loops.push_back(std::make_unique<Loop>());
        for (int each = 0; each < kSignUpsAtOnce; ++each) {
            loops.back()->Spawn(SignUpSome(settings, *loops.back(), homes, accounts, next, failure, failing));
        }
    }
    RunAll(loops);
    if (failure) std::rethrow_exception(failure);
    return accounts;
}

Crowd Play(const Settings& settings, const std::vector<Credentials>& accounts) {
    std::vector<std::unique_ptr<Loop>> loops;
    // For each loop, by server, so that no loop waits for another to write down a reply.
    std::vector<std::vector<Timings>> timings(settings.threads, std::vector<Timings>(settings.servers.size()));
    std::vector<std::unique_ptr<Player>> players;
    for (int thread = 0; thread < settings.threads; ++thread) loops.push_back(std::make_unique<Loop>());
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    for (int i = 0; i < settings.players; ++i) {
        const auto thread = static_cast<std::size_t>(i % settings.threads);
        players.push_back(std::make_unique<Player>(settings, *loops[thread], timings[thread][ServerOf(settings, i)],
                                                   accounts.at(i), i));
        loops[thread]->Spawn(players.back()->Play(start, start + settings.duration));
    }
    RunAll(loops);
    Crowd crowd{.byServer = std::vector<Timings>(settings.servers.size())};
    for (std::size_t thread = 0; thread < loops.size(); ++thread) {
        for (std::size_t server = 0; server < settings.servers.size(); ++server) {
            crowd.byServer[server].Merge(std::move(timings[thread][server]));
        }
        auto& late = loops[thread]->lateness;
        crowd.lateness.insert(crowd.lateness.end(), late.begin(), late.end());
    }
    return crowd;
}

}  // namespace zorvers::load
