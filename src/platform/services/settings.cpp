/*
 * Looks a setting up among the overrides first, then in the defaults, which are read from the data
 * file when first needed.
 */
#include "platform/services/settings.h"

#include <map>

#include "platform/base/data_file.h"

namespace zorvers {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kFile = "settings.txt";

Table overrides;

const std::string& DefaultOf(std::string_view name) {
    // If reading throws, the table stays unset and the next call reads again.
    static const Table defaults = [] {
        Table table;
        for (const DataLine& line : DataFile::Load(kFile)) {
            // emplace keeps the first value and reports the repeat.
            if (!table.emplace(line.keyword, line.Arg(0).Text()).second) line.Fail("it is set twice");
        }
        return table;
    }();
    const auto found = defaults.find(name);
    if (found == defaults.end()) throw AssetError{fmt::format("{}: there is no setting '{}'", kFile, name)};
    return found->second;
}

}  // namespace

std::string Settings::Get(std::string_view name) {
    const auto found = overrides.find(name);
    return found != overrides.end() ? found->second : DefaultOf(name);
}

void Settings::Override(std::string_view name, std::string value) {
    // Called only for its throw, so that an unknown name never enters the overrides.
    DefaultOf(name);
    overrides[std::string{name}] = std::move(value);
}

void Settings::ClearOverrides() { overrides.clear(); }

}  // namespace zorvers
