/*
 * Reads the build settings from a text asset at the first call of Instance and keeps them for
 * later calls. Without the asset, the defaults of BuildSettings stand.
 */
#include "core/services/build_settings.h"

#include "platform/base/data_file.h"
#include "platform/scene/engine.h"

namespace zorvers {
namespace {

std::optional<BuildSettings> instance;
const ResetAtLaunch statics{instance};

// Matches the text against the names of the enum's members and fails on the value when none fits.
template <class Enum>
Enum Member(const DataValue& value) {
    const std::optional<Enum> member = EnumNamed<Enum>(value.Text());
    if (!member) value.Fail("needs a member's name");
    return *member;
}

BuildSettings Load() {
    const std::string path = fmt::format("{}.txt", BuildSettings::SettingsAssetName);
    BuildSettings settings;
    if (!Assets::Find(path)) return settings;
    for (const DataLine& line : DataFile::Load(path)) {
        line.AllowKeys({"store", "language", "beta", "debug", "versionCode", "version"});
        // Each line replaces the whole struct: with two lines the last one wins, and a "beta" it
        // leaves out is false even if the first line set it.
        settings = {.Beta = line.Get("beta", false),
                    .DebugBuild = line.Get("debug", false),
                    .language = Member<Language>(line["language"]),
                    .store = Member<Stores>(line["store"]),
                    .BundleVersionCode = line.Get("versionCode", 0),
                    .version = std::string{line["version"].Text()}};
    }
    return settings;
}

}  // namespace

BuildSettings& BuildSettings::Instance() { return instance ? *instance : instance.emplace(Load()); }

bool BuildSettings::IsPublisherStore() {
    return GetBuildStore() == Stores::GooglePlayFenwald || GetBuildStore() == Stores::AppStoreFenwald;
}

}  // namespace zorvers
