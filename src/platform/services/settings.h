#pragma once

#include <string>
#include <string_view>

namespace zorvers {

/// Hosts, outside links and service keys. The defaults are in assets/settings.txt. An unknown name throws.
class Settings {
public:
    static std::string Get(std::string_view name);

    /// For the command line and tests. It outlasts a restart of the engine.
    static void Override(std::string_view name, std::string value);
    static void ClearOverrides();
};

}  // namespace zorvers
