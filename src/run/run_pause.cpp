#include "run/run_pause.h"

#include "core/data/database.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/scene/time_scale.h"
#include "run/in_game_menu.h"
#include "run/player_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr std::string_view kHeldStill = "run held still";

/// The notice of a lost server leaves the run to go on: it can only end by itself, and its end at the bank takes the
/// notice away.
bool LostServerNotice() {
    const auto& box = DialogMessage::instance;
    return box && box->Owner().ActiveInTree() && box->Message && box->Message->Key() == "connection_lost";
}

InGameMenu* RunMenu() {
    const auto* hud = UIManagerDefense::instance ? &*UIManagerDefense::instance : nullptr;
    if (!hud || !hud->InGameMenuButton) return nullptr;
    const auto menu = hud->InGameMenuButton->Get<InGameMenu>();
    return menu ? &*menu : nullptr;
}

bool Covered() {
    if (LostServerNotice()) return false;
    if (Defense::isModalShow) return true;
    const InGameMenu* menu = RunMenu();
    return menu && menu->panel && menu->panel->ActiveInTree();
}

bool Running() {
    // The owner's test run in the editor has a pause of its own.
    const PlayerMode mode = Database::PlayerMode;
    return PlayerManager::CurrentSituation == PlayerSituation::Alive &&
           (mode == PlayerMode::Attack || mode == PlayerMode::SinglePlayAttack || mode == PlayerMode::Validation);
}

}  // namespace

void RunPause::OnUpdate() {
    // The tutorial's runs go without the menu's button, and Back is the only way there to the menu: it opens it and
    // closes it again, as the button's own Back does in the other runs.
    if (InGameMenu* menu = RunMenu(); menu && !menu->Owner().ActiveInTree() && TutorialManager::instance && Running() &&
                                      modal::BackPressedWithNothingOpen())
        menu->OnMenuButton();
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
