/*
 * Shows the news of an update over the castle and reports to the service when the player collects.
 * _Show and _Hide are a pair: the modal entry and the hidden overlay taken by the first are given
 * back by the second.
 */
#include "shop_social/dialog_update_changes.h"

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/build_settings.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/ui/image.h"

namespace zorvers {

void DialogUpdateChanges::Show() {
    if (instance) instance->_Show();
}

void DialogUpdateChanges::_Show() {
    if (Castle::instance) Castle::instance->RoomUnselect();
    Dialog->SetLocalPosition({});
    Owner().SetActive(true);
    modal::Open(*this, Covers::Castle);
    // Cleared at once, so the backdrop does not appear at full strength before its fade begins.
    BlackBG->color = kClear;
    Tween::alpha(BlackBG->Owner(), 0.2f, 0, 0.85f).method = TweenMethod::easeOut;
    UIManager::HideOverlay(*this);
    TxtVersion->SetTheText(BuildSettings::Version());
    AudioManager::PlaySoundSingle("SwishIn");
}

void DialogUpdateChanges::_Hide() {
    UIManager::ShowOverlay(*this);
    if (UIManager::instance) UIManager::instance->ShowVignette();
    modal::Close(*this);
    AudioManager::PlaySoundSingle("SwishOut");
    Owner().SetActive(false);
}

void DialogUpdateChanges::OnButtonCollect() {
    // _Hide switches the owner off, so a second press finds it inactive and does not report twice.
    if (!Owner().Active()) return;
    Service::Instance->ClientUpdated();
    _Hide();
}

}  // namespace zorvers
