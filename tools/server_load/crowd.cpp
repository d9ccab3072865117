#include "crowd.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include <cmath>

#include "line.h"
#include "server/recording.h"

namespace zorvers::load {
namespace {

using link::Frame;
using link::FrameKind;
using link::Params;
using Clock = std::chrono::steady_clock;

/// Players on loopback come from addresses of their own, a few to each, as they would from their homes.
std::string SourceOf(const Address& server, int player) {
    if (!server.host.starts_with("127.")) return "";
    const int home = player / 4;
    return fmt::format("127.1.{}.{}", home / 250, home % 250 + 1);
}

/// A player who goes round the castle and attacks, as fast as a person taps.
class Player {
public:
    Player(const Settings& settings, const Credentials& account, int index)
        : settings(settings),
          line(settings.servers[ServerOf(settings, index)],
               SourceOf(settings.servers[ServerOf(settings, index)], index)),
          random(static_cast<unsigned>(index)) {
        const auto sent = Clock::now();
        if (!Join(line, account.username, account.password, "DefenseZone")) throw std::runtime_error("login refused");
        Time("(login)", sent);
    }

    void Play(Clock::time_point end) {
        until = end;
        id = Ask("UserData").Object("user").Int("id");
        while (Clock::now() < until) Round();
    }

    Timings timings;

private:
    Params Ask(const std::string& extension, const char* key = "", const char* command = "", Params request = {}) {
        if (*key) request.Put(key, command);
        const auto sent = Clock::now();
        line.Send({FrameKind::Extension, extension, std::move(request)});
        Frame reply = line.Await();
        Time(*command ? command : extension, sent);
        if (reply.params.Has("error") && reply.params.String("error") != "none") {
            ++timings.refusals[std::string(*command ? command : extension) + ": " + reply.params.String("error")];
        }
        std::this_thread::sleep_for(
            std::uniform_int_distribution<long>(settings.thinkMin.count(), settings.thinkMax.count())(random) *
            std::chrono::milliseconds(1));
        return std::move(reply.params);
    }

    void Time(const std::string& name, Clock::time_point sent) {
        const auto taken = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent);
        timings.byRequest[name].push_back(static_cast<long>(taken.count()));
    }

    Params Act(const char* action, Params request = {}) {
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

    void Round() {
        Ask("CastleData");
        Ask("UnlockChest", "CMD", "GetDailyChests");
        Ask("Shop", "CMD", "GetOffers");
        Ask("Notifications", "action", "NotificationList");
        Ask("DefenseData", "CMD", "GetData", {{"user_land_id", id}});
        const int target = ChooseTarget(Act("CandidateDefenders", {{"group_index", 0}}));
        if (target == 0) return;
        const Params view = Act("NextCandidateLand", {{"candidate_user_id", target}});
        if (view.String("error") != "none") return;
        Act("StartAttack", {{"action_id", view.Int("actionID")}, {"candidate_land_id", target}});
        const auto began = Clock::now();
        for (const Params& item : view.Array("otherUserItems")) {
            if (random() % 4 == 0) Act("AttackerHit", {{"land_item_id", item.Int("id")}});
        }
        const bool won = random() % 2 == 0;
        const server::RecordedRun run = server::StraightRun(!won);
        // The server pays for a run only once it could have been run.
        if (began + server::Lasting(run) > until) return;
        std::this_thread::sleep_until(began + server::Lasting(run));
        if (won) {
            Act("FinishAttack", {{"reached_bank", true}, {"attack_data", server::PackRun(run)}});
        } else {
            Act("AttackerDeath",
                {{"x_pos", 20}, {"y_pos", 3}, {"deathCauseID", 101}, {"replay", server::PackRun(run)}});
            Act("FinishAttack", {{"reached_bank", false}});
        }
        if (random() % 5 == 0) {
            Ask("Chat", "CMD", "SendGlobalMessage", {{"type", "Message"}, {"message", "Who wants a rematch?"}});
        }
        if (random() % 10 == 0) {
            Ask("Statistics", "CMD", "Profile");
            Ask("Statistics", "CMD", "CupsLeaderboard");
            Ask("Statistics", "CMD", "LeagueLeaderboard", {{"league", 1}});
        }
        Ask("Ping");
    }

    const Settings& settings;
    Line line;
    std::mt19937 random;
    int id = 0;
    Clock::time_point until;
};

}  // namespace

void Timings::Merge(Timings&& other) {
    for (auto& [name, spans] : other.byRequest) {
        auto& all = byRequest[name];
        all.insert(all.end(), spans.begin(), spans.end());
    }
    for (const auto& [phrase, count] : other.refusals) refusals[phrase] += count;
    lostConnections += other.lostConnections;
}

std::vector<Credentials> SignUp(const Settings& settings, const std::vector<std::size_t>& homes) {
    std::vector<Credentials> accounts;
    for (int device = 0; device < std::ssize(homes); ++device) {
        const Address& server = settings.servers.at(homes[device]);
        Line line(server, SourceOf(server, device));
        const std::string name = "load-device-" + std::to_string(std::random_device()()) + "-" + std::to_string(device);
        if (!Join(line, name, "-1", "SignupZone")) throw std::runtime_error("the sign-up zone refused");
        line.Send({FrameKind::Extension, "Signup", {{"CMD", "CheckDevice"}, {"lang", "English"}}});
        const Params reply = line.Await().params;
        accounts.push_back({reply.String("username"), reply.String("password")});
        if (!settings.debugVeteran) continue;
        Line game(server, SourceOf(server, device));
        if (!Join(game, accounts.back().username, accounts.back().password, "DefenseZone")) {
            throw std::runtime_error("login refused");
        }
        game.Send({FrameKind::Extension, "Debug", {{"CMD", "Debug_Veteran"}}});
        if (game.Await().params.String("error") != "none") {
            throw std::runtime_error("the server does not allow the developer commands");
        }
    }
    return accounts;
}

std::vector<Timings> Play(const Settings& settings, const std::vector<Credentials>& accounts) {
    std::vector<Timings> total(settings.servers.size());
    std::mutex merging;
    const auto start = Clock::now();
    const auto until = start + settings.duration;
    std::vector<std::thread> threads;
    threads.reserve(settings.players);
    for (int i = 0; i < settings.players; ++i) {
        threads.emplace_back([&, i] {
            Timings own;
            std::this_thread::sleep_until(start + settings.ramp * i / settings.players);
            try {
                Player player(settings, accounts.at(i), i);
                try {
                    player.Play(until);
                } catch (const std::exception&) {
                    ++player.timings.lostConnections;
                }
                own = std::move(player.timings);
            } catch (const std::exception&) {
                ++own.lostConnections;
            }
            const std::lock_guard lock(merging);
            total[ServerOf(settings, i)].Merge(std::move(own));
        });
    }
    for (std::thread& thread : threads) thread.join();
    return total;
}

}  // namespace zorvers::load
