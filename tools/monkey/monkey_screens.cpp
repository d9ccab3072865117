#include <fmt/format.h>

#include "castle/castle.h"
#include "castle/cup_road_map.h"
#include "castle/levelup.h"
#include "castle/overlay_buttons.h"
#include "castle/quest.h"
#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/editor/defense.h"
#include "monkey/monkey.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "playtest/targets.h"
#include "rewards/dialog_card_upgrade.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "rewards/dialog_unlock.h"
#include "shop_social/dialog_cinema.h"
#include "shop_social/dialog_player_select.h"
#include "shop_social/dialog_rate.h"
#include "shop_social/dialog_update_changes.h"
#include "shop_social/shop_popup.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

bool Shown(const Component* screen) { return screen && screen->Owner().ActiveInTree(); }

/// The dialogs that open by themselves, not at a player's touch.
std::vector<std::string> UnaskedDialogsShown() {
    std::vector<std::string> shown;
    if (Shown(DialogRate::instance.Get()) && !DialogRate::instance->IsClosing()) shown.emplace_back("the rating");
    if (ShopPopup::instance && ShopPopup::instance->IsShown) shown.emplace_back("the offer of a bundle");
    if (Shown(DialogUpdateChanges::instance.Get())) shown.emplace_back("the news of the update");
    return shown;
}

/// The panels and dialogs that lie over the HUD and carry what they need of it themselves, as far as they show: in
/// the castle, and the few that also open over the editor.
std::vector<std::string> PanelsOverTheHud() {
    const bool castle = Scenes::Current() == "Castle";
    const bool editing = Scenes::Current() == "DefenseEditor" && Database::PlayerMode == PlayerMode::Edit;
    if (!castle && !editing) return {};
    struct Panel {
        const Component* panel;
        const char* name;
        bool alsoInTheEditor = false;
    };
    const Panel panels[] = {
        {Quest::instance.Get(), "the quests"},
        {CupRoadMap::instance.Get(), "the cup road"},
        {Witch::instance.Get(), "the witch's panel"},
        {ZorvCenter::Instance.Get(), "the attack map"},
        {DialogCinema::instance.Get(), "the cinema"},
        {DialogUpdateChanges::instance.Get(), "the news of the update"},
        {DialogShowReward::instance.Get(), "a reward"},
        {DialogPlayerSelect::instance.Get(), "the heroes"},
        {ShopPopup::instance.Get(), "the offer of a bundle"},
        {Levelup::instance.Get(), "the level-up", true},
        {DialogCardUpgrade::instance.Get(), "a card's upgrade", true},
        {DialogUnlock::instance.Get(), "a trap's card", true},
    };
    std::vector<std::string> open;
    for (const Panel& each : panels) {
        if ((castle || each.alsoInTheEditor) && Shown(each.panel)) open.emplace_back(each.name);
    }
    if (castle && DialogOpenChest::instance && DialogOpenChest::OpenChestGO()->ActiveInTree())
        open.emplace_back("a chest");
    return open;
}

/// The counters, or the castle's buttons around them, as far as they show.
bool HudShown() {
    const auto shows = [](const CanvasGroup& group) { return group.Owner().ActiveInTree() && group.alpha > 0.5f; };
    if (UIManager::instance && shows(*UIManager::instance->OverlayCanvas)) return true;
    return OverlayButtons::Instance && shows(*OverlayButtons::Instance->Owner().Get<CanvasGroup>());
}

/// The darkened screens behind dialogs and panels, as the player sees them, not as the flags say. The curtain between
/// scenes has one of its own, and blocks every touch by itself.
std::vector<Sighting> Backdrops() {
    std::vector<Sighting> seen = Look("Backdrop");
    std::erase_if(seen, [](const Sighting& each) {
        return !each.object || (Loading::instance && each.object->IsInside(Loading::instance->Owner()));
    });
    return seen;
}

}  // namespace

bool SceneCovered() {
    const bool editing = Scenes::Current() == "DefenseEditor" && Database::PlayerMode == PlayerMode::Edit;
    if (Scenes::Current() != "Castle" && !editing) return false;
    return !Backdrops().empty() || (editing ? Defense::isModalShow : Castle::isModalShow);
}

bool AsksToLeave() {
    if (!DialogMessage::IsShow()) return false;
    const std::string& asked = DialogMessage::instance->Message->Key();
    return asked == "sure_exit" || asked == "sure_castle";
}

std::vector<std::string> ScreenDisagreements() {
    std::vector<std::string> found;
    // The tutorial darkens and blocks the scene its own way; a game that has quit draws its last frame.
    if (TutorialManager::instance || Engine::QuitRequested()) return found;
    const std::vector<Sighting> backdrops = Backdrops();
    const bool editing = Scenes::Current() == "DefenseEditor" && Database::PlayerMode == PlayerMode::Edit;
    if (!backdrops.empty() && Scenes::Current() == "Castle" && !Castle::isModalShow)
        found.push_back(fmt::format("{} darkens the castle, which still takes touches", backdrops[0].object->Path()));
    if (!backdrops.empty() && editing && !Defense::isModalShow)
        found.push_back(fmt::format("{} darkens the editor, which still takes touches", backdrops[0].object->Path()));
    if (const std::vector<std::string> panels = PanelsOverTheHud(); !panels.empty() && HudShown())
        found.push_back(fmt::format("the HUD shows over {}", fmt::join(panels, " and ")));
    if (const std::vector<std::string> unasked = UnaskedDialogsShown(); !unasked.empty()) {
        // The message box may answer a tap on the dialog beneath it.
        const auto others = std::ranges::count_if(
            backdrops, [](const Sighting& seen) { return !seen.object->IsInside(DialogMessage::instance->Owner()); });
        if (unasked.size() > 1 || others > 1)
            found.push_back(fmt::format("{} opened over another dialog", fmt::join(unasked, " and ")));
    }
    return found;
}

void Monkey::CheckScreens() {
    if (ScreenDisagreements().empty()) return;
    // A dialog's backdrop fades for a moment after it has closed.
    Wait(0.6f);
    for (std::string& disagreement : ScreenDisagreements()) {
        // One note for each kind, not one for every step while it lasts.
        if (!std::exchange(seenDisagreements[disagreement], true)) Note(std::move(disagreement));
    }
}

void Monkey::PressBack() {
    const bool covered = SceneCovered() && !TutorialManager::instance, asked = AsksToLeave();
    game.PressKey(Key::Escape);
    Wait(0.5f);
    if (covered && !asked && AsksToLeave())
        Note("Back over an open dialog or panel asked to leave the scene instead of closing it");
}

}  // namespace zorvers
