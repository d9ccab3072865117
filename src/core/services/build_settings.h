#pragma once

#include <string>
#include <string_view>

#include "core/data/enums.h"

namespace zorvers {

enum class Stores { CafeBazaar, Myket, GooglePlaySorrimet, GooglePlayFenwald, AppStoreSorrimet, AppStoreFenwald };

/// What this build is for, as written in assets/BuildSettings.txt.
struct BuildSettings {
    static constexpr std::string_view SettingsAssetName = "BuildSettings";

    bool Beta = false;
    bool DebugBuild = false;
    Language language = Language::English;
    Stores store = Stores::CafeBazaar;
    int BundleVersionCode = 0;
    std::string version = "1.0.0";

    /// Loaded at first use after launch; without the asset the defaults hold. Tests may change it.
    static BuildSettings& Instance();

    static Stores GetBuildStore() { return Instance().store; }
    /// The publisher's builds, as against the studio's own.
    static bool IsPublisherStore();
    static Language GetDefaultLanguage() { return Instance().language; }
    static bool IsBeta() { return Instance().Beta; }
    static bool IsDebug() { return Instance().DebugBuild; }
    static const std::string& Version() { return Instance().version; }
    static int GetBundleVersionCode() { return Instance().BundleVersionCode; }
};

}  // namespace zorvers
