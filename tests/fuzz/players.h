#pragma once

#include <memory>
#include <vector>

#include "platform/link/frame.h"

namespace zorvers::fuzz {

/// The server's game with two veterans logged in, as the socket host drives it but without sockets.
class Players {
public:
    static constexpr int kMe = 1, kOther = 2;

    /// One for the whole run, since building the world reads every table and land.
    static Players& Shared();

    /// Hands a frame to the game as if it came from `connection`; an exception ends the connection, and both players
    /// are logged in again afterwards. Returns what the game sent.
    std::vector<std::pair<int, link::Frame>> Receive(int connection, const link::Frame& frame);

private:
    Players();
    void LogIn(int connection);

    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace zorvers::fuzz
