#pragma once

#include <chrono>
#include <cstddef>

namespace zorvers::server {

/// What one connection may cost the server before it is closed or kept waiting. docs/server.md explains each number;
/// tests lower some of them to reach them quickly.
struct ConnectionLimits {
    /// Until the connection is in the game zone; the sign-up zone's requests are all small.
    std::size_t loginFrameBytes = 16 << 10;
    /// In the game zone. Twice the largest recording that is kept.
    std::size_t gameFrameBytes = 256 << 10;
    /// From a frame's first byte to its last.
    std::chrono::seconds frameSeconds{15};
    /// From the connection to its login into a zone.
    std::chrono::seconds loginSeconds{10};
    /// A live client is heard every few seconds; a vanished one would otherwise hold its land for ever.
    std::chrono::seconds silenceSeconds{60};
    /// Bytes read from one connection each second, on average; a burst may reach one whole frame.
    std::size_t readBytesPerSecond = 256 << 10;
    /// Requests handled for one connection each second, on average, and at once.
    double requestsPerSecond = 40, requestBurst = 40;
    /// Replies and pushes that a client has not read yet.
    std::size_t unsentBytes = 16 << 20;
    std::size_t connectionsPerAddress = 32;
    /// New connections from one address each second, on average, and at once.
    double connectionsPerSecond = 5, connectionBurst = 20;
    /// At most this many, and never more than the process's file limit leaves room for. When they are all open, the
    /// oldest connection that has not logged in yet makes room for a new one.
    std::size_t connections = 20000;
};

}  // namespace zorvers::server
