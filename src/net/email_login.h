#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

class Button;
class InputField;
class LocalizeText;
class PopUp;

/// The two steps of logging in by e-mail: the address, then the code that was mailed to it.
class EmailLogin : public Component {
public:
    Ref<PopUp> Dialog;
    Ref<InputField> inputFieldEmail, inputFieldCode;
    Ref<LocalizeText> txtResult;
    Ref<Object> EmailGroup, CodeGroup;
    Ref<Button> CheckEmailButton, CheckCodeButton;

    void OnClickCheckEmail();
    void OnClickCheckCode();
    void OnEmailRecieved(const std::string& error);
    void OnCodeRecieved(const std::string& error);

protected:
    static void SetUsable(Button& button, bool usable);
    /// False if no tutorial was running.
    static bool EndTutorial();

    void ShowCodeStep(bool shown);

private:
    virtual void SendEmail(const std::string& address) = 0;
    virtual void SendCode(const std::string& address, int code) = 0;
    /// Runs before the new account's address and credentials are stored.
    virtual void LeaveOldAccount() = 0;

    /// The field can still be edited, or emptied, while a reply is on its way.
    std::string sentAddress;
    int codeMismatchCounter = 0;
};

}  // namespace zorvers
