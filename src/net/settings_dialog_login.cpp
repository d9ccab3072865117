/*
 * Connects the email login steps to the settings dialog and the service, and restores the castle
 * interface after an account change that ended the tutorial.
 */
#include "net/settings_dialog_login.h"

#include "castle/ui_manager.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "net/pop_up.h"
#include "net/service.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace zorvers {

void SettingsDialogLogin::Show() { Dialog->Show(); }

void SettingsDialogLogin::OnClickCancelCode() {
    ShowCodeStep(false);
    txtResult->SetTheText("");
    inputFieldEmail->SetText("");
    // The button is made usable again here, so the next opening of the dialog can send an address.
    SetUsable(*CheckEmailButton, true);
    Dialog->Hide();
    AudioManager::PlaySoundSingle("Click");
}

void SettingsDialogLogin::SendEmail(const std::string& address) {
    Service::Instance->CheckLoginEmailInTutorial(address);
}

void SettingsDialogLogin::SendCode(const std::string& address, int code) {
    Service::Instance->CheckLoginCodeInTutorial(address, code);
}

void SettingsDialogLogin::LeaveOldAccount() {
    // EndTutorial stands first, so it runs even when there is no UIManager to update.
    if (!EndTutorial() || !UIManager::instance) return;
    UIManager::instance->AppearRightsideGo();
    UIManager::instance->ShowOverlay(true, true);
}

}  // namespace zorvers
