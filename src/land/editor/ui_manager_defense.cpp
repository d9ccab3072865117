/*
 * Switches the parts of the defense HUD on and off by player mode and shows the land's counters.
 * SetCanvas picks the canvas group of a mode, while the editor's own group waits for the
 * PlayerManager events that OnEnable subscribes to in edit mode. Those events end in
 * FadeEditCanvas, as do ShowOverlay and HideOverlay. The counter methods keep the last counts, so
 * that collecting a body or fixing a trap can simply count one down.
 */
#include "land/editor/ui_manager_defense.h"

#include <fmt/format.h>

#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/popup_land_info.h"
#include "net/service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "run/player_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

constexpr int kDeadBodyCapacity = 20;

/// Fades a land counter in, or out once there is nothing left to count.
void ShowCounter(CanvasGroup& counter, int count) {
    Object& object = counter.Owner();
    counter.interactable = counter.blocksPointer = count > 0;
    // Drops a switch-off that is still pending, or it would deactivate a counter that has risen
    // above zero again within the 0.2 seconds.
    counter.CancelCalls("Hide");
    if (count > 0) {
        // Only a counter that was off fades in, so a change from 5 to 4 does not make it blink.
        if (!object.Active()) Tween::alpha(object, 0.3f, 0, 1);
        object.SetActive(true);
    } else if (object.Active()) {
        Tween::alpha(object, 0.2f, 0);
        counter.CallLater("Hide", 0.2f, [&object] { object.SetActive(false); });
    }
}

}  // namespace

void UIManagerDefense::OnCreate() {
    instance = this;
    // Not at the start, when a land that needs no request is built already.
    ResetCanvas();
    WaitingButtonImg->sprite = TestSprite;
    for (const Ref<Object>& star : StarsRate) star->SetActive(false);
    RateText->SetText("0%");
    PlayerFilledHealthHolder->SetActive(false);
}

void UIManagerDefense::OnEnable() {
    // The mode is read once, here. A change of PlayerMode while the HUD is enabled neither adds
    // nor drops these two subscriptions.
    if (Database::PlayerMode == PlayerMode::Edit) {
        PlayerManager::OnPlayerEnteredWaiting.Add(this, [this] { EnableEditUI(); });
        PlayerManager::OnPlayerExitWaiting.Add(this, [this] { DisableEditUI(); });
    }
    if (TutorialManager::instance) TutorialManager::OnTutorialEvent.Add(this, [this] { InLearningStatus(); });
}

// Removes all three without asking which were added, because PlayerMode may have changed since
// OnEnable: ValidatePath sets it before the scene is reloaded.
void UIManagerDefense::OnDisable() {
    PlayerManager::OnPlayerEnteredWaiting.Remove(this);
    PlayerManager::OnPlayerExitWaiting.Remove(this);
    TutorialManager::OnTutorialEvent.Remove(this);
}

// Alpha alone would leave an invisible group that still catches taps, so the three values change
// together.
void UIManagerDefense::CanvasGroupModifier(CanvasGroup& group, bool on) {
    group.alpha = on ? 1 : 0;
    group.interactable = group.blocksPointer = on;
}

// EditGroup lies inside EditModeCanvas and is switched off separately, so SetCanvas does not bring
// it back; HasDraftPath does, unless the land is locked.
void UIManagerDefense::ResetCanvas() {
    for (const Ref<CanvasGroup>& group : {ViewModeCanvas, EditModeCanvas, ValidateModeCanvas, AttackModeCanvas,
                                          SinglePlayMode, RevengeViewCanvas, ReplayModeCanvas, EditGroup})
        CanvasGroupModifier(*group, false);
}

// Switches one group and leaves the others as they are, so changing from one mode to another needs
// ResetCanvas first. The first call can rely on the one in OnCreate.
void UIManagerDefense::SetCanvas(PlayerMode mode) {
    const bool running =
        mode == PlayerMode::Validation || mode == PlayerMode::Attack || mode == PlayerMode::SinglePlayAttack;
    PlayerHealth->SetActive(running);
    EditConstantButtons->SetActive(mode == PlayerMode::Edit);
    for (const Ref<Object>& object : {OtherPlayerInfoAttackMode, SuccessRateHolder, SurrenderButton})
        object->SetActive(false);
    DeactiveSurrenderButton();
    // The button was just disarmed, and in a tutorial it stays so, because the delay that arms it
    // is not started.
    if (running && !TutorialManager::instance) ResetSurrenderBtn();

    // In the order of PlayerMode.
    const Ref<CanvasGroup> groups[] = {EditModeCanvas,    ValidateModeCanvas, ViewModeCanvas,   AttackModeCanvas,
                                       RevengeViewCanvas, SinglePlayMode,     AttackModeCanvas, ReplayModeCanvas};
    // The editor's controls come on when the hero has walked in and waits.
    CanvasGroupModifier(*groups[static_cast<int>(mode)], mode != PlayerMode::Edit);
    // Has to follow the loop above, which hides the defender's panel in every mode.
    if (mode == PlayerMode::Attack) ShowDefender();
}

// Input changes at once while the picture takes 0.2 seconds, so controls that are fading out no
// longer react. The fade starts from a fixed 0 or 1, whatever the alpha is at that moment.
void UIManagerDefense::FadeEditCanvas(bool on) {
    modal::Set(*this, !on, Covers::Editor);
    EditModeCanvas->interactable = EditModeCanvas->blocksPointer = on;
    Tween::alpha(EditModeCanvas->Owner(), 0.2f, on ? 0 : 1, on ? 1 : 0);
}

void UIManagerDefense::EnableEditUI() {
    // The bank and a level-up end a test run too, not just the button.
    WaitingButtonImg->sprite = TestSprite;
    FadeEditCanvas(true);
}

void UIManagerDefense::DisableEditUI() { FadeEditCanvas(false); }

void UIManagerDefense::ShowOverlay() {
    EnableEditUI();
    EditConstantButtons->SetActive(true);
}

void UIManagerDefense::HideOverlay() {
    DisableEditUI();
    EditConstantButtons->SetActive(false);
}

void UIManagerDefense::OverlayButtonsModifier(bool show) { OverlayButtons->SetActive(show); }

// Only the start sets the sprite here. On the way back EnableEditUI does it, through the event for
// entering the waiting state. In any other situation the button just clicks.
void UIManagerDefense::OnActivatePlayer() {
    if (PlayerManager::CurrentSituation == PlayerSituation::Waiting) {
        WaitingButtonImg->sprite = WaitingSprite;
        PlayerManager::GoToActive();
    } else if (PlayerManager::CurrentSituation == PlayerSituation::Alive) {
        PlayerManager::GoToWaiting();
    }
    AudioManager::PlaySoundSingle("Click");
}

void UIManagerDefense::OnLandInfoClicked() { PopupLandInfo::Show(); }

void UIManagerDefense::OnBackToCastleClicked() {
    const auto answer = [](int button) {
        // The answer is the index in "yes,no", so 0 is yes.
        if (button == 0) OnBackToCastleClickedInTutorial();
    };
    DialogMessage::Show("sure_castle", "yes,no", "exit", {}, answer, "green,red");
}

void UIManagerDefense::OnBackToCastleClickedInTutorial() {
    Service::Instance->LeaveDefense();
    Loading::LoadScene("Castle");
}

void UIManagerDefense::GotDeadBodies(int count) {
    // The raw count is kept and only the text stops at zero: one more body collected at 0 stores
    // -1, shows "0 / 20" and keeps the counter hidden.
    deadbodies = count;
    DeadbodyCount->SetText(fmt::format("{} / {}", std::max(count, 0), kDeadBodyCapacity));
    ShowCounter(*DeadbodiesGO, count);
}

void UIManagerDefense::DeadBodyCollected() { GotDeadBodies(deadbodies - 1); }

void UIManagerDefense::OnDeadbodyCounterClicked() { UIManager::instance->ShowHint("DeadBody"); }

void UIManagerDefense::GotBrokenTraps(int broken, int all) {
    brokenTraps = broken;
    allTraps = all;
    BrokenTrapsCount->SetText(fmt::format("{} / {}", std::max(broken, 0), all));
    ShowCounter(*BrokenTrapsGO, broken);
}

void UIManagerDefense::OnFixTrap() { GotBrokenTraps(brokenTraps - 1, allTraps); }

void UIManagerDefense::GotTrapsElixir(int elixir) {
    TrapsElixirCount->SetText(GroupedNumber(elixir));
    // Running out hides the button, but a positive amount does not show it. That is left to
    // callers of AllCollectButtonShow.
    if (elixir <= 0) AllCollectButtonShow(false);
    ShowCounter(*TrapsElixirGO, elixir);
}

void UIManagerDefense::AllCollectButtonShow(bool show) { AllCollectButtonGO->SetActive(show); }

void UIManagerDefense::OnClickAllCollect() { DefenseData::instance->AllCollect(); }

void UIManagerDefense::InLearningStatus() {
    SaveButton->Owner().SetActive(false);
    DiscardButton->Owner().SetActive(false);
    inventoryButton = InventoryButton;
    // By name, because a stage may start more than once in a scene.
    if (const auto landInfo = EditConstantButtons->Find("Land Info Button")) landInfo->Destroy();
    // Relies on BuildConstantButtons adding the castle button first. Destroying the info button, a
    // later child, does not move it.
    backToCastleButton = EditConstantButtons->Child(0).Get<Button>();
    EditConstantButtons->SetActive(false);
}

}  // namespace zorvers
