#include "hostile.h"

#include <fmt/format.h>

#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "line.h"
#include "server/recording.h"

namespace zorvers::load {
namespace {

using link::Frame;
using link::FrameKind;
using link::Params;
using Clock = std::chrono::steady_clock;

/// One machine: every connection comes from here.
constexpr const char* kHome = "127.2.0.1";
constexpr std::size_t kLargestRecording = 128 << 10;
/// Nearly all that one address may hold open, so that its sign-ups still get through.
constexpr std::size_t kHangingSockets = 28;
constexpr int kLowestPriority = 19;
constexpr std::size_t kStrangerFrame = 16 << 10, kPlayerFrame = 256 << 10;

class Tally {
public:
    void Try(const std::string& step) {
        const std::lock_guard lock(mutex);
        ++report.tries[step];
    }
    void Outcome(const std::string& step, const std::string& what) {
        const std::lock_guard lock(mutex);
        ++report.outcomes[step + ": " + what];
    }
    HostileReport Take() {
        const std::lock_guard lock(mutex);
        return report;
    }

private:
    std::mutex mutex;
    HostileReport report;
};

std::string ErrorOf(const Frame& reply) {
    return reply.params.Has("error") ? reply.params.String("error") : std::string("none");
}

/// Objects of the most keys, as many as fit in a frame of about `bytes`.
Params FullOfKeys(std::size_t bytes) {
    Params keys;
    for (int key = 0; key < static_cast<int>(link::kMaxObjectKeys); ++key) keys.Put(fmt::format("k{}", key), key);
    const std::size_t each = link::Encode({FrameKind::Extension, "", keys}).size();
    return {{"junk", link::ParamArray(bytes / each - 1, keys)}};
}

class Hostile {
public:
    Hostile(const Settings& settings, Clock::time_point until) : settings(settings), until(until) {}

    /// Dies in a friendly attack again and again, each time with a recording of the largest size.
    void Deaths(const Credentials& account, int code, int land) {
        Repeat(
            "deaths",
            [&](Line& line) {
                const Params view =
                    Ask(line, "deaths", "AttackAction", "action", "LandDataFromShareCode", {{"code", code}});
                Ask(line, "deaths", "AttackAction", "action", "StartAttack",
                    {{"action_id", view.Int("actionID")}, {"candidate_land_id", land}});
                for (int death = 0; death < 10; ++death) {
                    Ask(line, "deaths", "AttackAction", "action", "AttackerDeath",
                        {{"x_pos", 1},
                         {"y_pos", 1},
                         {"deathCauseID", 101},
                         {"replay", std::string(kLargestRecording, 'r')}});
                }
                Ask(line, "deaths", "AttackAction", "action", "FinishAttack", {{"reached_bank", false}});
            },
            account);
    }

    /// Claims the bank without a run, and floods the chat and its reports.
    void WinsAndChat(const Credentials& account, int land) {
        Repeat(
            "wins and chat",
            [&](Line& line) {
                const Params view =
                    Ask(line, "wins", "AttackAction", "action", "NextCandidateLand", {{"candidate_user_id", land}});
                if (view.Has("actionID")) {
                    Ask(line, "wins", "AttackAction", "action", "StartAttack",
                        {{"action_id", view.Int("actionID")}, {"candidate_land_id", land}});
                }
                Ask(line, "wins", "AttackAction", "action", "FinishAttack", {{"reached_bank", true}});
                for (int message = 0; message < 5; ++message) {
                    Ask(line, "chat", "Chat", "CMD", "SendGlobalMessage",
                        {{"type", "Message"}, {"message", fmt::format("flood {}", random())}});
                }
                Ask(line, "reports", "Chat", "CMD", "ReportMessage", {{"owner_id", land}});
                Ask(line, "wins", "CastleData", "", "", {});
            },
            account);
    }

    /// Frames of the largest size, full of keys, from a player.
    void PlayerFrames(const Credentials& account) {
        const Params junk = FullOfKeys(kPlayerFrame - 4096);
        Repeat(
            "player frames",
            [&](Line& line) {
                Params request = junk;
                Ask(line, "player frames", "Statistics", "CMD", "Profile", std::move(request));
            },
            account);
    }

    /// Sign-ups, frames full of keys before a login, and sockets that never finish their frame.
    void Strangers() {
        std::vector<std::unique_ptr<Line>> hanging;
        // A frame of the largest size that a stranger may send, begun and never finished.
        std::string half("\0\0\x3f\0", 4);
        half.append(100, '\x90');
        const std::string keys = link::Encode({FrameKind::Login, "SignupZone", FullOfKeys(kStrangerFrame - 512)});
        while (Clock::now() < until) {
            try {
                Line line(settings.servers.front(), kHome);
                tally.Try("sign-ups");
                if (Join(line, fmt::format("hostile-device-{}", random()), "-1", "SignupZone")) {
                    line.Send({FrameKind::Extension, "Signup", {{"CMD", "CheckDevice"}, {"lang", "English"}}});
                    tally.Outcome("sign-ups", ErrorOf(line.Await()));
                }
            } catch (const std::exception&) {
                tally.Outcome("sign-ups", "closed");
            }
            try {
                Line line(settings.servers.front(), kHome);
                tally.Try("stranger frames");
                line.SendBytes(keys);
                tally.Outcome("stranger frames", line.Await().kind == FrameKind::Login ? "logged in" : "refused");
            } catch (const std::exception&) {
                tally.Outcome("stranger frames", "closed");
            }
            std::erase_if(hanging, [](const auto& line) { return !line->Open(); });
            while (hanging.size() < kHangingSockets && Clock::now() < until) {
                try {
                    tally.Try("hanging sockets");
                    hanging.push_back(std::make_unique<Line>(settings.servers.front(), kHome));
                    hanging.back()->SendBytes(half);
                } catch (const std::exception&) {
                    tally.Outcome("hanging sockets", "closed");
                    if (!hanging.empty() && !hanging.back()->Open()) hanging.pop_back();
                    break;
                }
            }
        }
    }

    Tally tally;

private:
    /// Logs in and repeats `round` until the end, logging in again whenever the server closes the connection.
    template <class Round>
    void Repeat(const std::string& step, Round round, const Credentials& account) {
        while (Clock::now() < until) {
            try {
                Line line(settings.servers.front(), kHome);
                if (!Join(line, account.username, account.password, "DefenseZone")) {
                    throw std::runtime_error("login refused");
                }
                while (Clock::now() < until) round(line);
            } catch (const std::exception&) {
                tally.Outcome(step, "closed");
            }
        }
    }

    Params Ask(Line& line, const std::string& step, const std::string& extension, const char* key, const char* command,
               Params request) {
        if (*key) request.Put(key, command);
        tally.Try(step);
        line.Send({FrameKind::Extension, extension, std::move(request)});
        Frame reply = line.Await();
        tally.Outcome(step, ErrorOf(reply));
        return std::move(reply.params);
    }

    const Settings& settings;
    const Clock::time_point until;
    std::mt19937 random{99};
};

}  // namespace

HostileReport PlayHostile(const Settings& settings, const std::vector<Credentials>& accounts,
                          const Credentials& victim) {
    int code = 0, land = 0;
    {
        Line line(settings.servers.front());
        if (!Join(line, victim.username, victim.password, "DefenseZone")) throw std::runtime_error("login refused");
        line.Send({FrameKind::Extension, "CastleData", {}});
        code = line.Await().params.Int("land_code");
        line.Send({FrameKind::Extension, "UserData", {}});
        land = line.Await().params.Object("user").Int("id");
    }
    Hostile hostile(settings, Clock::now() + settings.duration);
    std::vector<std::thread> threads;
    // On a network the hostile machine's own work is not done by the server's, so here it runs only when nothing else
    // wants the processor; what it makes the server do still counts in full.
    const auto aside = [](auto work) {
        return [work] {
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
            work();
        };
    };
    threads.emplace_back(aside([&] { hostile.Deaths(accounts.at(0), code, land); }));
    threads.emplace_back(aside([&] { hostile.WinsAndChat(accounts.at(1), land); }));
    threads.emplace_back(aside([&] { hostile.PlayerFrames(accounts.at(2)); }));
    threads.emplace_back(aside([&] { hostile.Strangers(); }));
    for (std::thread& thread : threads) thread.join();
    return hostile.tally.Take();
}

}  // namespace zorvers::load
