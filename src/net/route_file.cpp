/*
 * Lays the host and port of an XML route file over the built-in route, and gives nothing if the
 * text or the result is unusable.
 */
#include "net/route_file.h"

#include <pugixml.hpp>
#include <set>

#include "platform/base/strings.h"

namespace zorvers {

std::optional<Route> ReadRouteFile(std::string_view xml, std::string_view clientKey, Route builtIn) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("Data")) return std::nullopt;

    Route route = std::move(builtIn);
    std::set<std::string_view> keys;
    pugi::xpath_node_set items = document.select_nodes("/Data//Item");
    // Sorts into document order, so that of several "ip" items the last one counts.
    items.sort();
    for (const pugi::xpath_node& item : items) {
        const std::string_view key = item.node().attribute("Key").value();
        const std::string_view value = item.node().attribute("Value").value();
        if (key == "ip") {
            route.host = value;
        } else if (!keys.insert(key).second) {
            // Any other repeated key makes the whole file invalid, even one for another client.
            return std::nullopt;
        } else if (key == clientKey) {
            // A port that is no number becomes 0 and fails the range check below, rather than
            // leaving the built-in port in force.
            route.port = ParseInt(value).value_or(0);
        }
    }
    if (route.host.empty() || route.port < 1 || route.port > 65535) return std::nullopt;
    return route;
}

}  // namespace zorvers
