/*
 * Handles the server's replies about versions, logins, e-mail addresses, names and settings.
 * AccountReplies maps each reply's name to its handler. Handlers typically read the error first
 * and pass the outcome to a dialog through its instance, which is tested because the dialog may
 * not exist when the reply arrives. ReadError also leaves the text in service.error, where some
 * handlers pick it up later.
 */
#include "core/data/login_payload.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/loading.h"
#include "core/services/loading_bar.h"
#include "core/services/localization_manager.h"
#include "net/dialog_login.h"
#include "net/dialog_set_email.h"
#include "net/dialog_version_check.h"
#include "net/replies/replies.h"
#include "net/settings_dialog_login.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "rewards/dialog_show_reward.h"
#include "shop_social/dialog_options.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_select_player.h"

namespace zorvers::replies {

namespace {

void OnPong(Service&, const Params&) { Log::Info("Pong!"); }

void OnCheckVersion(Service& service, const Params& reply) {
    const std::string& error = ReadError(service, reply);
    const Ref<DialogVersionCheck> dialog = DialogVersionCheck::instance;
    if (!dialog) return;
    // Both refusals return before the options are read, so an invalid or outdated build sees
    // neither maintenance nor messages.
    if (error == "invalid") return dialog->InvalidBuild();
    if (error == "force") return dialog->ShowForceUpdateDialog(TextOrEmpty(reply, "forceMessage"));

    const Params& options = reply.Object("options");
    // Maintenance arrives as a number, and any value but 0 turns it on. For optionalUpdate the
    // mere presence of the key counts, whatever its value.
    dialog->OnVersionRecieved({.maintenance = options.Int("maintenance") != 0,
                               .time = options.Int("time"),
                               .message = TextOrEmpty(options, "message"),
                               .message_title = TextOrEmpty(options, "message_title"),
                               .message_key = TextOrEmpty(options, "message_key"),
                               .message_url = TextOrEmpty(options, "message_url"),
                               .optional_msg = TextOrEmpty(options, "optional_msg")},
                              reply.Has("optionalUpdate"));
}

// The logout happens in any case; the bar is only moved on where there is one.
void EnterGameZone(Service& service) {
    service.Logout();
    if (!LoadingBar::Instance) return;
    LoadingBar::Instance->Show();
    LoadingBar::Instance->FillMore();
}

void OnQuickLogin(Service& service, const Params& reply) {
    if (ReadError(service, reply) == "none") {
        Log::Info("Quick Login Accepted");
        return EnterGameZone(service);
    }
    Log::Info("Error on quick login: {}", service.error);
    if (DialogVersionCheck::instance) DialogVersionCheck::instance->InvalidUserPass(service.error);
}

// A known device leads to the login dialog and stores nothing. For an unknown one the reply
// carries a fresh account, whose starting gold and gems are reported as income from the signup.
void OnCheckDevice(Service& service, const Params& reply) {
    if (reply.Bool("userExists")) {
        Log::Info("uniqueID exists");
        if (DialogLogin::instance) DialogLogin::instance->Show();
        return;
    }
    Log::Info("Signed Up!");
    // Stored before EnterGameZone logs out, so the next login can find the new account.
    Service::StoreCredentials(reply.String("username"), reply.String("password"));
    EnterGameZone(service);
    Analytics::SourceEvent("Gold", reply.Int("default_gold"), ResourceType::Signup, "League1");
    Analytics::SourceEvent("Gem", reply.Int("default_gem"), ResourceType::Signup, "League1");
    Analytics::TutorialCompeleted("Start");
}

void OnSuspendDevice(Service& service, const Params& reply) {
    const bool suspended = ReadError(service, reply) == "none";
    // The dialog hears of success and failure alike, and before the preferences are wiped.
    if (DialogLogin::instance) DialogLogin::instance->OnSuspensionRecieved(suspended);
    if (!suspended) return Log::Info("Error suspending user: {}", service.error);

    Log::Info("User suspended!");
    Preferences::DeleteAll();
    // DeleteAll has removed this key too. It is the one OnClientUpdated sets once the update gift
    // is settled, so it is put back here.
    Preferences::SetInt(Service::VersionKey(), 1);
    if (const auto tutorial = TutorialManager::instance) {
        tutorial->SetNextState(TutorialStates::DefenseEntrance);
        tutorial->ProcessState();
    }
    // Asks about the device anew, and the answer comes back to OnCheckDevice.
    service.CheckDevice();
}

// Three ways out: the server did nothing and the handler stops, the data is applied and the
// service goes on, or it cannot be applied and the connection is dropped.
void OnUserData(Service& service, const Params& reply) {
    // The server could not log the player in; the dispatcher says why, and a new connection tries again.
    if (NothingWasDone(reply)) return;
    if (ApplyLoginReply(reply)) return service.OnPlayerDataLoaded();
    // Only a new connection asks for the data again.
    service.Disconnect();
    // The title screen has its own panel with a retry button; elsewhere the service reports the
    // lost connection.
    if (DialogVersionCheck::instance)
        DialogVersionCheck::instance->NoConnection();
    else
        service.ShowConnecntionLost();
}

void OnStoreNotifID(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error in storing notification id: ")) return;
    Log::Info("Notification Token stored successfully!");
    // Written only after the server accepted the token, so a failed attempt is not marked as
    // stored.
    Preferences::SetString("NotifToken", "Stored");
}

// Serves both login dialogs, which need a static instance and the handlers of EmailLogin. The
// reply's name decides which one is meant: CheckEmail for DialogLogin, CheckLoginEmail for
// SettingsDialogLogin.
template <class LoginDialog>
void OnLoginEmail(Service& service, const Params& reply) {
    const std::string& error = ReadError(service, reply);
    if (LoginDialog::instance) LoginDialog::instance->OnEmailRecieved(error);
    Log::Info("Email Found");
}

template <class LoginDialog>
void OnLoginCode(Service& service, const Params& reply) {
    const bool accepted = ReadError(service, reply) == "none";
    // Read before the dialog may wipe the stored account.
    const std::string userName = accepted ? reply.String("username") : "";
    const std::string password = accepted ? reply.String("password") : "";
    // Goes before StoreCredentials, because the dialog leaves the old account here and could take
    // the new credentials with it. Only then does the game log out and load the menu as the new
    // player.
    if (LoginDialog::instance) LoginDialog::instance->OnCodeRecieved(service.error);
    if (accepted) {
        Service::StoreCredentials(userName, password);
        service.Logout();
        Loading::LoadScene("Menu");
    }
    Log::Info("Checking code result recieved");
}

void OnSendCode(Service& service, const Params& reply) {
    Log::Info("Verification code sent to email!");
    const std::string& error = ReadError(service, reply);
    if (DialogSetEmail::instance) DialogSetEmail::instance->EnterUserVerificationCode(error);
}

void OnVerifyEmail(Service& service, const Params& reply) {
    const std::string& error = ReadError(service, reply);
    // The dialog can deal with these three results, as the player may correct or renew a code. Any
    // other error leads back to the castle.
    if (error != "none" && error != "code not match" && error != "code expired")
        return FallBackToCastle(service, "Error in verifying email: ");
    if (DialogSetEmail::instance) DialogSetEmail::instance->ShowStep3(error);
}

template <class NamingScreen>
void OnSetName(Service& service, const Params& reply) {
    const std::string& error = ReadError(service, reply);
    // A name that is already used goes to the naming screen like a success, so that the player can
    // be told there.
    if (error != "none" && error != "already used") return FallBackToCastle(service, "Error in setting name: ");
    if (NamingScreen::instance) NamingScreen::OnSetNameRecieved(error);
}

void OnSetHero(Service& service, const Params& reply) {
    if (Accepted(service, reply, "Error in changing character: ")) Log::Info("Character changed");
}

void OnSetLang(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error in changing language: ")) return;
    // Called only once the server has accepted the change; a refused one returns above.
    LocalizationManager::LanguageStored();
    Log::Info("Player language changed successfully!");
}

void OnRate(Service& service, const Params& reply) {
    if (Accepted(service, reply, "Error in rating: ")) Log::Info("Rated!");
}

void OnClientUpdated(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error in collecting gem after update: ")) return;
    // Set before the test below, so a gift that was collected earlier also counts as settled on
    // this device.
    Preferences::SetInt(Service::VersionKey(), 1);
    if (reply.Bool("updated")) return Notice("already_collected", "sorry", "Cross");

    const int gems = reply.Int("Gem");
    if (DialogShowReward::instance) DialogShowReward::Show(PlayerData::Gem, gems, RewardSource::Shop);
    // The same amount is shown, added and reported: a reply with 50 gems raises the balance by 50
    // and logs 50 as a gift. If the reward dialog is missing, the gems are added all the same.
    UserData::Gem.ChangeDelta(gems);
    Analytics::SourceEvent("Gem", gems, ResourceType::Gift, "ClientUpdate");
}

}  // namespace

// The names must match the replies exactly. The templates are instantiated here, so a new login or
// naming dialog needs its own reply name and an entry with its class.
Table AccountReplies() {
    return {
        {"Pong", OnPong},
        {"CheckVersion", OnCheckVersion},
        {"QuickLogin", OnQuickLogin},
        {"CheckDevice", OnCheckDevice},
        {"SuspendDevice", OnSuspendDevice},
        {"UserData", OnUserData},
        {"StoreNotifID", OnStoreNotifID},
        {"CheckEmail", OnLoginEmail<DialogLogin>},
        {"CheckCode", OnLoginCode<DialogLogin>},
        {"CheckLoginEmail", OnLoginEmail<SettingsDialogLogin>},
        {"CheckLoginCode", OnLoginCode<SettingsDialogLogin>},
        {"SendCode", OnSendCode},
        {"VerifyEmail", OnVerifyEmail},
        {"SetName", OnSetName<DialogOptions>},
        {"SetNameHero", OnSetName<TutorialSelectPlayer>},
        {"SetHero", OnSetHero},
        {"SetLang", OnSetLang},
        {"Rate", OnRate},
        {"ClientUpdated", OnClientUpdated},
    };
}

}  // namespace zorvers::replies
