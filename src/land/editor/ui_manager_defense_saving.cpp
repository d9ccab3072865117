/*
 * Handles the editor's buttons for saving, discarding, switching tabs and starting validation.
 * Defense and DefenseData do the work on the land, and this code decides when they may and what
 * the buttons show. Switching tabs, discarding and validating all end by loading the current scene
 * again, so whatever the new scene needs has to be set before that.
 */
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/tween.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace zorvers {
namespace {

void Reload() {
    Loading::RaycasterBlockerState(true);
    Loading::LoadScene(Scenes::Current());
    AudioManager::PlaySoundSingle("Click");
}

std::optional<ItemRarity> RarityOverLimit() {
    for (const ItemRarity rarity :
         {ItemRarity::rarity1, ItemRarity::rarity2, ItemRarity::rarity3, ItemRarity::rarity4}) {
        // A count equal to the limit passes. With several rarities over it, the first in the order
        // of the list is reported.
        if (Defense::GetRarityItemCount(rarity) > Database::GetRarityCount(rarity, UserData::Level())) return rarity;
    }
    return std::nullopt;
}

}  // namespace

void UIManagerDefense::EnableSaving() {
    SaveButton->interactable = DiscardButton->interactable = true;
    Tween::anchoredPosition(SavingGroup, 0.2f, {0, 63}).method = TweenMethod::easeOutBack;
}

void UIManagerDefense::DisableSaving() {
    SaveButton->interactable = DiscardButton->interactable = false;
    Tween::anchoredPosition(SavingGroup, 0.2f, {0, -150}).method = TweenMethod::easeInBack;
}

void UIManagerDefense::OnSavePathButton() {
    // What is still in the player's hand is saved where it can be seen.
    Defense::instance->ItemLandUnselect();
    // Comes after the unselect, so the buttons end up off even if putting the item down has turned
    // them on.
    DisableSaving();
    Defense::instance->SavePath();
    AudioManager::PlaySoundSingle("Click");
}

void UIManagerDefense::OnDiscardPathButton() {
    const auto discard = [this](int button) {
        if (button != 0) return;
        Defense::instance->DiscardPath();
        // Keeps the buttons from being pressed again until the scene is replaced.
        ValidateButton->interactable = DiscardButton->interactable = SaveButton->interactable = false;
        Loading::LoadScene(Scenes::Current());
    };
    DialogMessage::Show("sure", "yes,no", "warning", {}, discard, "green,red");
}

void UIManagerDefense::OnTabClicked(int tab) {
    // Unsaved edits are dropped here without a question, whichever tab was pressed.
    Defense::instance->DiscardPath();
    if (tab == 0) DefenseData::instance->StoreDraftData(true);
    Reload();
}

void UIManagerDefense::HasDraftPath(bool state, bool lockEdit) {
    CanvasGroupModifier(*EditGroup, !lockEdit);
    ToggleRoot->SetActive(state);
    ValidateButton->Owner().Get<Image>()->sprite = Database::GetButton(DefenseData::ValidatedLand() ? "gray" : "green");
    for (const auto& [tab, open] : {std::pair{DraftTabButton, !lockEdit}, {ValidatedTabButton, lockEdit}}) {
        // The open tab cannot be pressed, so a tap on it does not reload the scene.
        tab->interactable = !open;
        // The open tab is switched off yet has to look chosen, so its blue sprite must not be
        // dimmed.
        tab->dimsWhenOff = false;
        tab->Owner().Get<Image>()->sprite = Database::GetButton(open ? "blue" : "gray");
    }
    UiRect& counters = CounterHolderGO->Ui();
    counters.SetAnchoredPosition({counters.AnchoredPosition().x, state ? -160 : -70});
}

// The checks run in order and the first that applies ends the call: land already validated,
// unsaved changes, too many items of a rarity. Only a saved, unvalidated land within its limits
// goes on to the run.
void UIManagerDefense::ValidatePath() {
    // The button tells the state of the land; the texts that end a test run speak of a run the player has not made.
    if (DefenseData::ValidatedLand()) {
        const bool modified = Defense::IsPathModified();
        return DialogMessage::Show(modified ? "validate_save_changes" : "validate_up_to_date", "ok", "congrates");
    }
    if (Defense::IsPathModified()) return DialogMessage::Show("validate_save_first", "ok", "sorry");
    if (const auto rarity = RarityOverLimit()) {
        const auto text = LocalizationManager::GetLocalizedValue;
        return DialogMessage::Show(
            fmt::format("{} {} {}", text("count_limit3"), text(NameOf(*rarity)), text("count_limit4")), "ok", "sorry",
            Database::GetIcon("rarity1"));
    }
    Defense::instance->DiscardPath();
    // Set before the reload, because OnEnable of the new HUD reads it to decide whether to listen
    // for the editor's events.
    Database::PlayerMode = PlayerMode::Validation;
    Reload();
}

}  // namespace zorvers
