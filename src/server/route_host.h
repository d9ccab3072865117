#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvers::server {

/// Serves "/route.txt", which tells a starting client where the game socket is. Every request has a few seconds in
/// all, so clients that send slowly cannot keep the others waiting.
class RouteHost {
public:
    struct Route {
        /// Empty: the name by which the client reached this host.
        std::string host;
        int port = 0;
    };
    /// Where the next client goes, called on the host's own thread; none for this server's own socket.
    using Picker = std::function<std::optional<Route>()>;

    /// Listens at once; port 0 takes a free one. Throws if the address cannot be bound.
    RouteHost(const std::string& address, int httpPort, int socketPort, Picker picker = {});
    ~RouteHost();

    int Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace zorvers::server
