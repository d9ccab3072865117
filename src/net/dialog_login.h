#pragma once

#include "net/email_login.h"

namespace zorvers {

/// On the title screen: brings an account onto this device, or gives up the one that the device had.
class DialogLogin : public EmailLogin {
public:
    static inline Ref<DialogLogin> instance;

    Ref<Button> SignupButton;

    void Show();
    void OnClickCreateNewUser();
    void OnSuspensionRecieved(bool suspended);

private:
    void OnCreate() override { instance = this; }
    void SendEmail(const std::string& address) override;
    void SendCode(const std::string& address, int code) override;
    void LeaveOldAccount() override;
};

}  // namespace zorvers
