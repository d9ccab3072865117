/*
 * Opens and closes the daily quest panel, sliding it in from the right while its owner fades.
 * Opening fills the rows only if ResetDaily has asked for it or they were never filled, and
 * closing switches the object off after a delay.
 */
#include "castle/quest.h"

#include "castle/castle.h"
#include "castle/castle_data.h"
#include "castle/overlay_buttons.h"
#include "castle/quest_progress.h"
#include "castle/ui_manager.h"
#include "core/services/audio_manager.h"
#include "core/ui/dialog_base.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "platform/scene/object.h"

namespace zorvers {

void Quest::OnStart() { Owner().SetActive(false); }

void Quest::OnUpdate() {
    if (modal::BackPressed(*this)) _Hide();
}

void Quest::_Show() {
    // Reopened during closing, the panel would otherwise be switched off by the tween still
    // pending.
    if (deactivation) deactivation->DestroyComponent();
    Owner().SetActive(true);
    modal::Open(*this, Covers::Castle);
    // The panel would lie over the counters and the buttons on the right.
    UIManager::HideOverlay(*this);
    if (!dailyLoaded) LoadDailyActions();
    dialog->Ui().SetAnchoredPosition({600, 0});
    Slide(0, 0, 0.5f);
    AudioManager::PlaySoundSingle("SwishOut");
    Castle::instance->SelectClownRoom();
}

void Quest::_Hide() {
    // A second tap while it closes must not start the slide again.
    if (deactivation) return;
    Slide(800, 0.5f, 0);
    deactivation = Tween::enable(Owner(), 0.01f, false);
    // Longer than the slide's 0.3 seconds, so the panel is gone from view before it is switched
    // off.
    deactivation->delay = 0.4f;
    modal::Close(*this);
    UIManager::ShowOverlay(*this);
}

void Quest::Slide(float toX, float fromAlpha, float toAlpha) {
    constexpr float kSeconds = 0.3f;
    Tween::anchoredPosition(dialog, kSeconds, {toX, 0}).method = TweenMethod::easeOut;
    Tween::alpha(Owner(), kSeconds, fromAlpha, toAlpha).method = TweenMethod::easeOut;
}

void Quest::LoadDailyActions() {
    for (const dailyActionsClass& action : CastleData::instance->daily_actions) {
        // The ids 1 and 2 become the indices 0 and 1; skipping other ids keeps the index in range.
        if (action.action_id == kStarsQuest || action.action_id == kDeadBodiesQuest)
            DailyItems[action.action_id - 1]->Init(action);
    }
    dailyLoaded = true;
}

}  // namespace zorvers
