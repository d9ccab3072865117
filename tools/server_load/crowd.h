#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace zorvers::load {

struct Address {
    std::string host = "127.0.0.1";
    int port = 9939;
};

struct Settings {
    /// The processes of one world, or of several; the players are dealt out to them in turn.
    std::vector<Address> servers{Address{}};
    int players = 200;
    std::chrono::seconds duration{60};
    /// The players log in one after another, evenly spread over this time from the start.
    std::chrono::milliseconds ramp{0};
    /// Each player waits a random time in this range between a reply and its next request, as a person would.
    std::chrono::milliseconds thinkMin{300}, thinkMax{1500};
    /// Puts each player past the tutorial through the developer command, for a server that allows it.
    bool debugVeteran = false;
    /// Threads that the players' connections are dealt out to, each waiting on its own.
    int threads = 4;
};

struct Credentials {
    std::string username, password;
};

/// How long the replies of one kind of request took, in microseconds.
struct Timings {
    void Merge(Timings&& other);

    std::map<std::string, std::vector<long>> byRequest;
    /// By the reply's "error".
    std::map<std::string, int> refusals;
    int lostConnections = 0;
    /// The lost connections by their cause and the request that was waiting.
    std::map<std::string, int> lostBy;
    /// The replies slower than 50 ms, by the second (of the steady clock) in which their request left.
    std::map<long, int> slowBySecond;
};

/// Signs up one player per device over the socket, as the game does at its first start: account `i` on the server
/// `homes[i]` of `settings.servers`.
std::vector<Credentials> SignUp(const Settings& settings, const std::vector<std::size_t>& homes);

/// The server that player `index` of `settings.players` plays on.
inline std::size_t ServerOf(const Settings& settings, int index) {
    return static_cast<std::size_t>(index) % settings.servers.size();
}

struct Crowd {
    /// By the server the players played on.
    std::vector<Timings> byServer;
    /// How late each of the players' pauses ended, in microseconds: large only when this program cannot keep up.
    std::vector<long> lateness;
};

/// Plays `settings.players` castle-and-attack rounds at once, one connection each, and times every reply.
Crowd Play(const Settings& settings, const std::vector<Credentials>& accounts);

}  // namespace zorvers::load
