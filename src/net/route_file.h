#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvers {

/// Where the game server listens.
struct Route {
    static constexpr int DEFAULT_SOCKET = 9939;

    std::string host;
    int port = DEFAULT_SOCKET;
};

/// Reads the route for `clientKey` (a major version or "beta"); what the file leaves out comes from `builtIn`.
/// None if the text is no route file. Its HTTP ports play no part, since the link has no HTTP tunnel.
std::optional<Route> ReadRouteFile(std::string_view xml, std::string_view clientKey, Route builtIn);

}  // namespace zorvers
