/*
 * Leads the player from entering an address, through the mailed code, to a bound address. Progress
 * is kept in preferences: "Verify" and the pending address while a code is awaited, "mail" once it
 * is confirmed. Reset picks the step from these keys, so the dialog resumes after a restart. Each
 * request to the service is answered through EnterUserVerificationCode or ShowStep3, where the
 * error "none" means success.
 */
#include "net/dialog_set_email.h"

#include "core/services/audio_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "net/email_address.h"
#include "net/email_code.h"
#include "net/service.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "shop_social/dialog_options.h"

namespace zorvers {

namespace {

/// The address that a code was mailed to. The player may leave the game to read the mail.
constexpr std::string_view kPendingAddress = "VerifyMail";

// The two keys are written together and go together, so no address is left without its step.
void ForgetPendingAddress() {
    Preferences::Delete("Verify");
    Preferences::Delete(kPendingAddress);
}

}  // namespace

// Hidden only now and not in the scene, so that OnCreate has already set the instance that Show
// needs.
void DialogSetEmail::OnStart() { Owner().SetActive(false); }

void DialogSetEmail::Show() {
    instance->Reset();
    if (DialogOptions::instance) DialogOptions::Hide();
    instance->Owner().SetActive(true);
    // It is no modal dialog, but it takes the place of the options and covers the castle as they did.
    modal::Open(*instance, Covers::Castle);
    AudioManager::PlaySoundSingle("SwishIn");
}

void DialogSetEmail::Hide() {
    modal::Close(*instance);
    instance->Owner().SetActive(false);
    AudioManager::PlaySoundSingle("SwishOut");
}

void DialogSetEmail::Reset() {
    for (const auto& field : {emailInputField, repeatEmailInputField, codeInputField}) field->SetText("");
    currentUserEmail->SetKeepValueText(Preferences::GetString("mail"));
    // A bound address wins over a pending code, so with both keys present the bound step shows.
    ShowStep(Preferences::Has("mail") ? kBound : Preferences::Has("Verify") ? kCode : kAddress);
}

void DialogSetEmail::ShowStep(Step step) {
    for (int i = 0; i < kStepCount; ++i) steps[i]->SetActive(i == step);
    CleanResult();
}

void DialogSetEmail::Complain(LocalizeText& line, std::string_view key, float seconds) {
    line.SetTranslateText(key);
    // Without this, the timer of an earlier message would clear the new one too soon: with
    // messages at 0 and 4 seconds, the second would vanish at 5 and not at 9.
    CancelCalls("CleanResult");
    CallLater("CleanResult", seconds, [this] { CleanResult(); });
}

void DialogSetEmail::CleanResult() {
    result->SetTheText("");
    codeResult->SetTheText("");
}

void DialogSetEmail::OnButtonSendEmail() {
    const std::string& address = emailInputField->GetText();
    if (!IsEmailAddress(address)) return Complain(*result, "WrongEmail");
    if (address != repeatEmailInputField->GetText()) return Complain(*result, "EmailFiled");
    // Kept apart from the field, which the player can still edit before the answer arrives.
    sentAddress = address;
    SendCodeButton->interactable = false;
    Service::Instance->SendEmailVerificationCode(sentAddress);
}

void DialogSetEmail::EnterUserVerificationCode(const std::string& error) {
    // Comes before the error check, so the player can send again after a failure.
    SendCodeButton->interactable = true;
    if (error != "none") return Complain(*result, error == "already used" ? "RegisteredEmail" : "connection_error", 3);
    // The castle was reloaded since the request, so the address is unknown here.
    if (sentAddress.empty()) return;
    Preferences::SetString("Verify", "SendCode");
    Preferences::SetString(kPendingAddress, sentAddress);
    ShowStep(kCode);
}

void DialogSetEmail::VerificationCode() {
    const EmailCode code{codeInputField->GetText()};
    if (!code.number) return Complain(*codeResult, code.complaint);
    Service::Instance->VerifyEmail(*code.number);
}

void DialogSetEmail::ShowStep3(const std::string& error) {
    if (error != "none") return Complain(*codeResult, error == "code expired" ? "ExpiredCode" : "WrongCode");
    // The address has to be copied before the pending keys are deleted. From then on Reset opens
    // the bound step.
    if (Preferences::Has(kPendingAddress)) Preferences::SetString("mail", Preferences::GetString(kPendingAddress));
    ForgetPendingAddress();
    ShowStep(kConfirmed);
}

void DialogSetEmail::AgainSendCode() {
    // With "Verify" still stored, Reset would return to the code step.
    ForgetPendingAddress();
    Reset();
}

void DialogSetEmail::LogOut() {
    const auto wipe = [](int answer) {
        // Only the answer 0 goes on to wipe the preferences and quit.
        if (answer != 0) return;
        Preferences::DeleteAll();
        Engine::Quit();
    };
    DialogMessage::Show("logout_warning", "yes,no", "sure", {}, wipe, "red,green");
}

}  // namespace zorvers
