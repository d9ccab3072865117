#pragma once

#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace zorvers::server {

/// Serves "/route.txt", which tells a starting client where the game socket is.
class RouteHost {
public:
    /// Listens at once; port 0 takes a free one. Throws if the address cannot be bound.
    RouteHost(const std::string& address, int httpPort, int socketPort);
    ~RouteHost();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> http;
    int port;
    std::future<bool> serving;
};

}  // namespace zorvers::server
