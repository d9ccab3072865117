#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace zorvers::load {

struct Settings {
    std::string host = "127.0.0.1";
    int port = 9939;
    int players = 200;
    std::chrono::seconds duration{60};
    /// The players log in one after another, evenly spread over this time from the start.
    std::chrono::milliseconds ramp{0};
    /// Each player waits a random time in this range between a reply and its next request, as a person would.
    std::chrono::milliseconds thinkMin{300}, thinkMax{1500};
    /// Puts each player past the tutorial through the developer command, for a server that allows it.
    bool debugVeteran = false;
};

struct Credentials {
    std::string username, password;
};

/// How long the replies of one kind of request took, in microseconds.
struct Timings {
    std::map<std::string, std::vector<long>> byRequest;
    /// By the reply's "error".
    std::map<std::string, int> refusals;
    int lostConnections = 0;
};

/// Signs up one player per device over the socket, as the game does at its first start.
std::vector<Credentials> SignUp(const Settings& settings, int count);

/// Plays `settings.players` castle-and-attack rounds at once, one connection and thread each, and times every reply.
Timings Play(const Settings& settings, const std::vector<Credentials>& accounts);

}  // namespace zorvers::load
