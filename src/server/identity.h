#pragma once

#include <string>

#include "server/call.h"

namespace zorvers::server {

inline constexpr const char* kOutboxFile = "outbox.txt";

/// Makes an account as a new player finds it.
Account& CreateAccount(Call& call);
std::string UsernameOf(int account);
/// 0 if the text is no user name.
int AccountOfUsername(const std::string& username);

/// A new "username" and "password". Only a hash is kept, so each device that joins an account gets its own.
Params IssuePassword(Call& call, int account);
/// The account that the credentials open, or 0.
int Authenticate(Call& call, const std::string& username, const std::string& password);

bool DeviceHasAccount(Call& call);
void BindDevice(Call& call, int account);
void UnbindDevice(Call& call);

/// The request's "email" in lower case; refuses one that is no address.
std::string RequestedEmail(Call& call);
int AccountOfEmail(Call& call, const std::string& email);
/// Mails a six-digit code, which replaces any earlier code for `subject`.
void MailCode(Call& call, const std::string& subject, const std::string& email);

struct CodeCheck {
    /// "none" if the code is right. A wrong try must be stored, so it is a reply and not a refusal.
    std::string error;
    std::string email;
};
CodeCheck RedeemCode(Call& call, const std::string& subject, int code);

/// The two steps of logging in by e-mail, which both zones offer.
Params SendLoginCode(Call& call);
Params RedeemLoginCode(Call& call);

}  // namespace zorvers::server
