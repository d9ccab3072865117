#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/call.h"
#include "server/limits.h"

namespace zorvers::server {

/// Serves the game socket. One thread handles every request, so requests never interleave; a few others read the
/// connections and cut their bytes into frames.
class SocketHost {
public:
    /// Listens at once; port 0 takes a free one. Throws if the address cannot be bound.
    SocketHost(World& world, std::function<Time()> clock, bool allowDebug, const std::string& address, int port,
               const ConnectionLimits& limits);
    ~SocketHost();

    int Port() const;
    /// Runs `work` as a transaction between two requests and waits for it. What it throws is thrown here.
    void Administer(const std::function<void(Call&)>& work);
    /// Does the work that waits for quiet moments, such as the end of a season, until none is due.
    void CatchUp();
    /// Between two requests, copies the database's log into it and cuts the log to nothing.
    void EmptyLog();

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace zorvers::server
