/*
 * Reads the bytes as a route file under two keys and checks the host and port of each route found;
 * finding none is fine.
 */
#include "net/route_file.h"
#include "tests/fuzz/entries.h"

namespace zorvers::fuzz {

void RouteFiles(Bytes bytes) {
    for (const std::string_view key : {"1", "beta"}) {
        const std::optional<Route> route = ReadRouteFile(Text(bytes), key, {"", Route::DEFAULT_SOCKET});
        if (!route) continue;
        Check(!route->host.empty(), "a route names a host");
        Check(route->port >= 1 && route->port <= 65535, "a route's port is a port");
    }
}

}  // namespace zorvers::fuzz
