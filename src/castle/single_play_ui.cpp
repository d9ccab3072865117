/*
 * Shows what a single-player level has at stake, and leads on to its attack or back to the castle.
 * Init picks the amounts by whether the level lies below the player's current one. The component's
 * references must be filled before Init, which uses them unchecked.
 */
#include "castle/single_play_ui.h"

#include <fmt/format.h>

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "core/ui/localize_text.h"
#include "land/editor/ui_manager_defense.h"
#include "land/view_defense_ui.h"
#include "platform/ui/image.h"
#include "rules/formulas.h"
#include "run/attack.h"

namespace zorvers {

void SinglePlayUI::Init(int level, const attackData& land) {
    const int league = Database::GetSingleLevelLeague(level, 0);
    otherPlayerLeague->sprite = Database::GetLeagueIcon(league);
    otherPlayerLeagueName->SetTranslateText(fmt::format("league_{}", league));
    LevelNumber->SetText(std::to_string(level));
    LevelName->SetTranslateText(fmt::format("level{}", level));
    LandFailCount->SetText(GroupedNumber(land.Land.failCount));

    // Elixir still lying on the path: 300 placed with 120 collected leaves 180.
    const int onPath = land.Elixirs.Path - land.Elixirs.Collected;
    // A level below the current one is given no amount for gold and cups, only the path's
    // remaining elixir. Otherwise the bank's elixir is added: 180 on the path and 50 in the bank
    // show 230.
    if (level < UserData::GetCurrentSingleLevel()) {
        ShowStake(*BankGold, *BangGoldIcon, {});
        ShowStake(*BankCup, *BankCupIcon, {});
        ShowStake(*TxtElixir, *ElixirIcon, onPath > 0 ? std::optional{onPath} : std::nullopt, "-");
    } else {
        const int winCups = Database::GetLeagueWinCup(UserData::GetPlayerCups());
        ShowStake(*BankGold, *BangGoldIcon,
                  Database::GetLeagueBonusGoldByLeague(Database::GetSingleLevelLeague(level, 1)));
        ShowStake(*BankCup, *BankCupIcon, rules::SingleLevelCups(level, winCups));
        ShowStake(*TxtElixir, *ElixirIcon, onPath + land.Elixirs.Bank);
    }
    UIManagerDefense::instance->ShowFilledHealth();
}

void SinglePlayUI::OnAttackButton() { Attack::instance->AttackSingleMode(); }

void SinglePlayUI::OnBackToCastleButton() {
    Loading::RaycasterBlockerState(true);
    // The attack's data is dropped before the castle scene is requested.
    Attack::instance->ClearAttackData();
    Loading::LoadScene("Castle");
}

}  // namespace zorvers
