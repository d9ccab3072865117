#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>

#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "run/attack.h"
#include "run/player_manager.h"
#include "support/autopilot.h"

// Stretches of play that the whole-game journeys share, by taps and keys.
namespace zorvers::journey {

/// A folder for the players' profiles and the server's data, deleted afterwards.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zorvers-journey-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error{"no temporary folder"};
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

inline bool Is(PlayerSituation situation) { return PlayerManager::CurrentSituation == situation; }

inline auto Purse() {
    int cards = 0;
    for (const itemUnlockClass& card : UserData::instance->unlockedItems) cards += card.cards;
    return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem(), UserData::GetPlayerElixir(),
                      UserData::GetPlayerCups(), cards};
}

/// Makes a player with a starter land in the same folder, and gives back the name.
inline std::string MakeDefender(const std::filesystem::path& folder, const std::string& profile) {
    Playtest defender{{.dataDir = folder, .profile = profile, .veteran = true}};
    return UserData::GetPlayerName();
}

/// Taps whichever of `ways` a touch would reach, or else the bare screen, until `done`.
inline void TapOnUntil(Playtest& game, std::initializer_list<const char*> ways, const std::function<bool()>& done) {
    for (int taps = 0; !done(); game.Wait(0.4f)) {
        ASSERT_LT(++taps, 200) << DescribeUi();
        Vec2 place{640, 20};
        for (const char* way : ways) {
            if (const auto found = Look(way); !found.empty() && found[0].obstacle.empty()) place = found[0].position;
        }
        game.TapAt(place);
    }
}

/// From the castle to the land of `owner` in an online search.
inline void SearchFor(Playtest& game, const std::string& owner) {
    ASSERT_TRUE(game.SearchFor(owner)) << owner << " never came up";
}

/// Starts the run by its button, if one is named, and lets the autopilot play it until it ends, or for that long.
inline void RunAttack(Playtest& game, float seconds = 60, std::string_view button = "ViewMode/Attack Button") {
    if (!button.empty()) {
        game.Tap(button);
        game.Until("the run", [] { return Is(PlayerSituation::Alive); });
    }
    Autopilot().Drive(game, seconds);
}

/// Taps through the result of a run and its chest back to the castle.
inline void LeaveResult(Playtest& game) {
    TapOnUntil(game, {"DoneButton", "CancleButton", "DialogFinishAttack/BackButton", "OpenChestButton", "MainButton"},
               [] { return Loading::IsFaded(); });
    game.UntilScene("Castle");
    game.Wait(7);
    // A won attack may ask for a rating.
    if (game.Sees("DialogRate/Panel/Close")) game.Tap("DialogRate/Panel/Close");
}

}  // namespace zorvers::journey
