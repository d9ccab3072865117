/*
 * Declares a single shared dialog whose steps are separate objects, one visible at a time, with
 * service answers arriving as error strings.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zorvers {

class Button;
class InputField;
class LocalizeText;

/// Binds an e-mail address to the account, or shows the bound one and offers to log out.
class DialogSetEmail : public Component {
public:
    // The values index `steps`, and kStepCount has to stay last because it gives the array's size.
    enum Step { kAddress, kCode, kConfirmed, kBound, kStepCount };

    static inline Ref<DialogSetEmail> instance;

    std::array<Ref<Object>, kStepCount> steps;
    Ref<InputField> emailInputField, repeatEmailInputField, codeInputField;
    Ref<LocalizeText> result, codeResult, currentUserEmail;
    Ref<Button> SendCodeButton;

    static void Show();
    static void Hide();

    void OnButtonSendEmail();
    void VerificationCode();
    void AgainSendCode();
    void LogOut();

    void EnterUserVerificationCode(const std::string& error);
    void ShowStep3(const std::string& error);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    void Reset();
    void ShowStep(Step step);
    void Complain(LocalizeText& line, std::string_view key, float seconds = 5);
    void CleanResult();

    // Lives only in memory, unlike the pending address in the preferences. It is empty until a
    // request is sent from this instance.
    std::string sentAddress;
};

}  // namespace zorvers
