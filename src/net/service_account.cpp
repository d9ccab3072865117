/*
 * Sends the requests about the player's account: version check, login, device registration, email
 * verification and profile changes. AuthenticateUser is where a login starts, and it picks
 * QuickLogin or CheckDevice by whether a user name is stored. Nothing here waits for an answer;
 * each request hands its parameters to Send, SendCommand or SendAsPlayer, depending on whether it
 * needs a command key and the player's id. Requests that identify the player by user name, email
 * or device id leave the player's id out.
 */
#include "core/data/user_data.h"
#include "core/services/build_settings.h"
#include "core/services/loading_bar.h"
#include "core/services/localization_manager.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/link/params.h"
#include "platform/storage/preferences.h"

namespace zorvers {

// Cuts from the last dot on, so "1.4.2" gives "1.4" and builds that differ only in the last part
// share one key. Without a dot, rfind gives npos and substr then returns the whole version.
std::string Service::VersionKey() {
    const std::string version = BuildSettings::Version();
    return version.substr(0, version.rfind('.'));
}

// Goes through Send directly, so the request carries neither a command key nor a player id.
void Service::CheckVersion() {
    Send("CheckVersion", {{"bundle_code", BuildSettings::GetBundleVersionCode()},
                          {"store", NameOf(BuildSettings::GetBuildStore())},
                          {"platform", "Android"}});
}

// The flag is written for a new player, or rewritten where it was already set. With version
// "1.4.2" and a stored account that has no "1.4" key, nothing is written.
void Service::AuthenticateUser() {
    if (LoadingBar::Instance) LoadingBar::Instance->Show();
    const bool hasAccount = UserName() != kNone;
    // For a returning player an absent key stays absent: that is how the castle knows of an update.
    if (!hasAccount || Preferences::Has(VersionKey())) Preferences::SetInt(VersionKey(), 1);
    // The user name was read once above, so the flag and this choice rest on the same answer.
    if (hasAccount)
        QuickLogin();
    else
        CheckDevice();
}

void Service::QuickLogin() {
    Log::Info("Checking login for: {}", UserName());
    Send("QuickLogin", {{"uniqueID", UniqueID()}, {"username", UserName()}, {"pass", Password()}});
}

// The way in without stored credentials: the device id stands for the player, and the current
// language goes along with it.
void Service::CheckDevice() {
    Log::Info("Checking Device...");
    SendCommand("Signup", "CheckDevice",
                {{"uniqueID", UniqueID()}, {"lang", NameOf(LocalizationManager::GetCurrentLanguage())}});
}

void Service::SuspendUser() { SendCommand("Signup", "SuspendDevice", {{"uniqueID", UniqueID()}}); }

// The token is read when the request is built, so SetNotificationToken has to come first for a new
// token to be sent.
void Service::StoreNotificationID() {
    Log::Info("Sending notification id for: {}", UserName());
    SendAsPlayer("PlayerData", "StoreNotifID", {{"notif_id", NotificationToken()}});
}

// Asks by user name, not by the player's id as most requests about the profile do.
void Service::GetUserData() {
    Log::Info("Getting data!");
    Send("UserData", {{"username", UserName()}, {"store", NameOf(BuildSettings::GetBuildStore())}});
}

void Service::CheckEmailForLoginSignupZone(const std::string& email) {
    Log::Info("Checking login for: {}", email);
    SendCommand("CheckLogin", "CheckEmail", {{"email", email}});
}

// Must repeat the email, since the request holds all that ties the code to an address. The device
// id goes with it.
void Service::CheckCodeForLoginSignupZone(const std::string& email, int code) {
    Log::Info("Checking code for: {}", email);
    SendCommand("CheckLogin", "CheckCode", {{"email", email}, {"code", code}, {"uniqueID", UniqueID()}});
}

// The tutorial's variant goes to PlayerData with the player's id, whereas
// CheckEmailForLoginSignupZone goes to CheckLogin without one.
void Service::CheckLoginEmailInTutorial(const std::string& email) {
    Log::Info("Checking email for login...");
    SendAsPlayer("PlayerData", "CheckLoginEmail", {{"email", email}});
}

void Service::CheckLoginCodeInTutorial(const std::string& email, int code) {
    Log::Info("Checking code for: {}", email);
    SendAsPlayer("PlayerData", "CheckLoginCode", {{"email", email}, {"code", code}, {"uniqueID", UniqueID()}});
}

void Service::SendEmailVerificationCode(const std::string& email) {
    Log::Info("Sending verification code!");
    SendAsPlayer("PlayerData", "SendCode", {{"email", email}});
}

void Service::VerifyEmail(int code) {
    Log::Info("Verifying email!");
    SendAsPlayer("PlayerData", "VerifyEmail", {{"code", code}});
}

void Service::SetName(const std::string& name) {
    Log::Info("Setting name!");
    SendAsPlayer("PlayerData", "SetName", {{"name", name}});
}

// The hero travels as its enum number, so reordering Hero changes what is sent.
// SetNameAndHeroTurorial depends on the same numbers, under the key "hero_index" instead of
// "index".
void Service::SetCharacter(Hero character) {
    Log::Info("Changing character!");
    SendAsPlayer("PlayerData", "SetHero", {{"index", static_cast<int>(character)}});
}

void Service::SetLanguage(Language language) {
    Log::Info("Storing language!");
    SendAsPlayer("PlayerData", "SetLang", {{"lang", NameOf(language)}});
}

void Service::SetNameAndHeroTurorial(const std::string& name, Hero hero) {
    Log::Info("Setting name and hero!");
    SendAsPlayer("PlayerData", "SetNameHero", {{"name", name}, {"hero_index", static_cast<int>(hero)}});
}

// Level 7 is sent as the state "Level7", read at the moment of rating.
void Service::Rate(int stars) {
    SendAsPlayer("PlayerData", "Rate",
                 {{"stars", stars}, {"state", fmt::format("Level{}", UserData::GetPlayerLevel())}});
}

void Service::ClientUpdated() { SendAsPlayer("PlayerData", "ClientUpdated", {{"version", VersionKey()}}); }

}  // namespace zorvers
