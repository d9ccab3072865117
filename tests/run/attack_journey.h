#pragma once

#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "support/autopilot.h"

namespace zorvers {

/// A veteran in the castle, and the ways from there into a run.
class AttackJourney : public testing::Test {
protected:
    explicit AttackJourney(PlaytestOptions options = {.veteran = true}) : game{options} {}

    static bool Is(PlayerSituation situation) { return PlayerManager::CurrentSituation == situation; }
    static attackData& Land() { return *Attack::instance->SelectedLandToAttack; }
    static Vec3 HeroPosition() { return PlayerController::instance->Owner().Position(); }

    void Search() {
        game.Tap("ZorvCenterButton");
        game.Tap("FindMatch");
        game.Tap("ElixirToHealth/OnlineAttack");
        game.UntilScene("DefenseEditor");
    }

    /// Looks at lands until the one that `owner` names comes up.
    void SearchFor(const std::string& owner) { ASSERT_TRUE(game.SearchFor(owner)) << owner << " never came up"; }

    void UntilRunning() { game.UntilTheRunStarts(); }

    void StartAttack() {
        game.Tap("ViewMode/Attack Button");
        UntilRunning();
    }

    void ViewLevel(int level) {
        Database::PlayerMode = PlayerMode::SinglePlayView;
        Attack::SetSingleLevelCode(level);
        Loading::LoadScene("DefenseEditor");
        game.UntilScene("DefenseEditor");
    }

    /// Until the run ends, or for that long.
    void Run(float seconds = 60) { Autopilot().Drive(game, seconds); }

    /// Level 1's land run as a validation run would be, with its barrels cleared away: it stands in for a draft.
    void StartAValidationRunOnLevelOne() {
        ViewLevel(1);
        const Ref<PlayerManager> viewed = PlayerManager::instance;
        Attack::instance->AttackSingleMode();
        game.Until("the reload", [&] { return !viewed; });
        game.Frame();
        // The level's land is built a moment from now, in this mode.
        Database::PlayerMode = PlayerMode::Validation;
        UntilRunning();
        for (const Ref<Object>& barrel : Object::FindTagged("Reward")) barrel->Destroy();
    }

    /// Makes players with a starter land, and goes on as one more.
    std::vector<std::string> Defenders(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(UserData::GetPlayerName());
            game.Restart(fmt::format("player{}", i));
        }
        return names;
    }

    void Win(const std::string& defender) {
        SearchFor(defender);
        StartAttack();
        Run();
        game.Until("DoneButton");
        game.Wait(2);
    }

    void Surrender() {
        PlayerHealthManager::instance->OnSurrender();
        game.Until("CancleButton");
    }

    Playtest game;
};

}  // namespace zorvers
