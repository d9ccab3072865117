/*
 * Runs the two steps of an e-mail login and leaves the sending to its subclasses. Each click
 * handler validates the input, turns its button off and sends; the matching reply handler then
 * moves on or shows the error and turns the button on again. The address is copied when it is
 * sent, and that copy is used for the code and for the stored mail.
 */
#include "net/email_login.h"

#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "net/email_address.h"
#include "net/email_code.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {
constexpr int kMostMismatches = 5;
}

void EmailLogin::SetUsable(Button& button, bool usable) {
    button.interactable = usable;
    button.Owner().GetInChildren<Image>()->sprite = Database::GetButton(usable ? "green" : "gray");
}

bool EmailLogin::EndTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial) return false;
    tutorial->SetNextState(TutorialStates::EndOfTutorial);
    tutorial->ProcessState();
    return true;
}

void EmailLogin::ShowCodeStep(bool shown) {
    EmailGroup->SetActive(!shown);
    CodeGroup->SetActive(shown);
}

void EmailLogin::OnClickCheckEmail() {
    AudioManager::PlaySoundSingle("Click");
    const std::string& address = inputFieldEmail->GetText();
    if (address.empty()) return txtResult->SetTranslateText("empty_email");
    if (!IsEmailAddress(address)) return txtResult->SetTranslateText("WrongEmail");
    // Stays off until the reply, so a second tap cannot send a second request.
    SetUsable(*CheckEmailButton, false);
    txtResult->SetTranslateText("connecting");
    sentAddress = address;
    SendEmail(sentAddress);
}

void EmailLogin::OnEmailRecieved(const std::string& error) {
    if (error == "none") {
        ShowCodeStep(true);
        return txtResult->SetTranslateText("code_sent");
    }
    txtResult->SetTranslateText(error == "not valid"       ? "invalid_mail"
                                : error == "user is block" ? "blocked"
                                                           : "connection_error");
    SetUsable(*CheckEmailButton, true);
}

void EmailLogin::OnClickCheckCode() {
    AudioManager::PlaySoundSingle("Click");
    const EmailCode code{inputFieldCode->GetText()};
    if (!code.number) return txtResult->SetTranslateText(code.complaint);
    SetUsable(*CheckCodeButton, false);
    // Five mismatches are let through to the server. The next valid entry stops here with the
    // button already off, and as nothing was sent, no reply turns it on again.
    if (codeMismatchCounter >= kMostMismatches) return txtResult->SetTranslateText("code_mismatch");
    txtResult->SetTranslateText("connecting");
    SendCode(sentAddress, *code.number);
}

void EmailLogin::OnCodeRecieved(const std::string& error) {
    if (error == "none") {
        txtResult->SetTranslateText("logged_in");
        // Has to precede storing the mail, which an override that clears the preferences would
        // otherwise delete.
        LeaveOldAccount();
        return Preferences::SetString("mail", sentAddress);
    }
    const bool mismatch = error == "code not match";
    // Expired codes and connection errors do not use up an attempt.
    if (mismatch) ++codeMismatchCounter;
    txtResult->SetTranslateText(mismatch                  ? "invalid_code"
                                : error == "code expired" ? "expired_code"
                                                          : "connection_error");
    SetUsable(*CheckCodeButton, true);
}

}  // namespace zorvers
