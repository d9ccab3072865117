#pragma once

#include <memory>
#include <string>

namespace zorvers::server {

/// Serves "/route.txt", which tells a starting client where the game socket is. Every request has a few seconds in
/// all, so clients that send slowly cannot keep the others waiting.
class RouteHost {
public:
    /// Listens at once; port 0 takes a free one. Throws if the address cannot be bound.
    RouteHost(const std::string& address, int httpPort, int socketPort);
    ~RouteHost();

    int Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace zorvers::server
