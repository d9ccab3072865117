/*
 * Declares the email login of the settings dialog, which other code reaches through one shared
 * reference.
 */
#pragma once

#include "net/email_login.h"

namespace zorvers {

/// Switches the running game to another account.
class SettingsDialogLogin : public EmailLogin {
public:
    static inline Ref<SettingsDialogLogin> instance;

    void Show();
    void OnClickCancelCode();

private:
    // A dialog created later takes the place of the earlier one.
    void OnCreate() override { instance = this; }
    void SendEmail(const std::string& address) override;
    void SendCode(const std::string& address, int code) override;
    void LeaveOldAccount() override;
};

}  // namespace zorvers
