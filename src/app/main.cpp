/*
 * Turns the command line into window options, a profile and an optional server host, then runs the
 * game in a window. Settings are overridden and the profile is opened before RunInWindow starts
 * LaunchGame, and the profile is closed once the window returns.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/scenes.h"
#include "platform/base/strings.h"
#include "platform/render/window.h"
#include "platform/services/settings.h"
#include "platform/storage/profile.h"

namespace zorvers {
namespace {

// Text that isn't a number becomes 0 and fails the minimum. "1280" alone gives 1280 for both front
// and back, so only the count of sides rejects it.
glm::ivec2 ReadGeometry(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const glm::ivec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size.x < 320 || size.y < 180 || std::max(size.x, size.y) > 8192)
        throw std::runtime_error{"--geometry needs a size such as 1280x720, from 320x180 to 8192x8192."};
    return size;
}

/// A host without a port keeps the usual one.
void UseRouteHost(std::string host) {
    const std::string usual = Settings::Get("route_host");
    // With a usual host of "a:9000", the argument "b" becomes "b:9000", while "b:80" stays as
    // given.
    if (host.find(':') == std::string::npos && usual.find(':') != std::string::npos)
        host += usual.substr(usual.rfind(':'));
    Settings::Override("route_host", host);
}

}  // namespace
}  // namespace zorvers

int main(int count, char** arguments) try {
    using namespace zorvers;
    WindowOptions window{.title = "Zorvers"};
    std::string profile = "default", geometry = "1280x720", routeHost;
    CLI::App program{"Build a land full of traps, and run through everyone else's.", "zorvers"};
    program.add_option("--profile", profile, "Plays as another player, with saved data of their own")
        ->type_name("NAME");
    program.add_flag("--fullscreen", window.fullscreen, "Starts in full screen; F11 switches");
    program.add_option("--geometry", geometry, "The window's size")->type_name("WxH");
    program.add_option("--route-host", routeHost, "The server to play on")->type_name("HOST[:PORT]");
    program.set_version_flag("--version", "Zorvers " ZORVERS_VERSION);
    // The macro returns from main itself when parsing ends the run, as for --help or a bad option.
    CLI11_PARSE(program, count, arguments);

    window.size = ReadGeometry(geometry);
    if (!routeHost.empty()) UseRouteHost(routeHost);
    Profile::Open(Profile::FolderFor(profile));
    RunInWindow(window, LaunchGame);
    Profile::Close();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
