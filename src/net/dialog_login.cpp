/*
 * Connects the e-mail login steps of EmailLogin to the service and adds the choice of starting a
 * new user. That choice locks both buttons while the suspension request runs; the answer unlocks
 * them and either closes the dialog or leaves it open with an error, so the player can try again.
 */
#include "net/dialog_login.h"

#include "core/services/audio_manager.h"
#include "core/services/loading_bar.h"
#include "core/ui/localize_text.h"
#include "net/pop_up.h"
#include "net/service.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace zorvers {

void DialogLogin::Show() {
    ShowCodeStep(false);
    Dialog->Show();
    if (LoadingBar::Instance) LoadingBar::Instance->Hide();
}

void DialogLogin::OnClickCreateNewUser() {
    SetUsable(*CheckEmailButton, false);
    SignupButton->interactable = false;
    Service::Instance->SuspendUser();
    txtResult->SetTranslateText("connecting");
    AudioManager::PlaySoundSingle("Click");
}

void DialogLogin::OnSuspensionRecieved(bool suspended) {
    SetUsable(*CheckEmailButton, true);
    SignupButton->interactable = true;
    if (suspended)
        Dialog->Hide();
    else
        txtResult->SetTranslateText("connection_error");
}

void DialogLogin::SendEmail(const std::string& address) { Service::Instance->CheckEmailForLoginSignupZone(address); }

void DialogLogin::SendCode(const std::string& address, int code) {
    Service::Instance->CheckCodeForLoginSignupZone(address, code);
}

void DialogLogin::LeaveOldAccount() {
    // Wipes every stored preference, so it has to come before EndTutorial: anything stored earlier
    // would be lost.
    Preferences::DeleteAll();
    EndTutorial();
}

}  // namespace zorvers
