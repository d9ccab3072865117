#include "run/run_pause.h"

#include "core/data/database.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/scene/time_scale.h"
#include "run/in_game_menu.h"
#include "run/player_manager.h"

namespace zorvers {
namespace {

constexpr std::string_view kHeldStill = "run held still";

/// The notice of a lost server leaves the run to go on: it can only end by itself, and its end at the bank takes the
/// notice away.
bool LostServerNotice() {
    const auto& box = DialogMessage::instance;
    return box && box->Owner().ActiveInTree() && box->Message && box->Message->Key() == "connection_lost";
}

bool Covered() {
    if (LostServerNotice()) return false;
    if (Defense::isModalShow) return true;
    const auto* hud = UIManagerDefense::instance ? &*UIManagerDefense::instance : nullptr;
    if (!hud || !hud->InGameMenuButton || !hud->InGameMenuButton->ActiveInTree()) return false;
    const auto menu = hud->InGameMenuButton->Get<InGameMenu>();
    return menu && menu->panel && menu->panel->Active();
}

bool Running() {
    // The owner's test run in the editor has a pause of its own.
    const PlayerMode mode = Database::PlayerMode;
    return PlayerManager::CurrentSituation == PlayerSituation::Alive &&
           (mode == PlayerMode::Attack || mode == PlayerMode::SinglePlayAttack || mode == PlayerMode::Validation);
}

}  // namespace

void RunPause::OnUpdate() {
    const bool hold = Running() && Covered();
    if (hold == paused) return;
    if (!hold) return Resume();
    paused = true;
    time_scale::Ask(kHeldStill, 0);
}

void RunPause::OnDisable() { Resume(); }

void RunPause::Resume() {
    if (std::exchange(paused, false)) time_scale::Withdraw(kHeldStill);
}

}  // namespace zorvers
