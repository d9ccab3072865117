/*
 * Leads the title screen from launch to sign-in: it fetches a route file, opens the socket at the
 * address found there, and shows a panel when something stops the player. OnStart chooses between
 * a socket that is already open, terms still to be accepted, and the route request. The server's
 * answer comes back later through OnVersionRecieved, which keeps it in serverOptions and
 * optionalUpdate for CheckOptions to read, again after a message if need be. Outcome panels go
 * through Show, which turns the buttons off, so a caller must switch on its own buttons after that
 * call.
 */
#include "net/dialog_version_check.h"

#include <cctype>

#include "castle/ui_manager.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/build_settings.h"
#include "core/services/loading.h"
#include "core/services/loading_bar.h"
#include "core/services/localization_manager.h"
#include "core/ui/localize_text.h"
#include "net/dialog_login.h"
#include "net/pop_up.h"
#include "net/route_file.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/services/settings.h"
#include "platform/storage/preferences.h"

namespace zorvers {

namespace {

constexpr float kRouteSeconds = 15;
constexpr std::string_view kTimeOut = "TimeOut";

// Works on bytes, so a UTF-8 character of two bytes becomes two escapes. "My account" turns into
// "My%20account". The loop variable is unsigned because std::isalnum must not be given a negative
// value.
std::string MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) escaped += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return escaped;
}

void Click() { AudioManager::PlaySoundSingle("Click"); }

}  // namespace

void DialogVersionCheck::OnCreate() {
    // Reply handlers find the dialog through this reference and do nothing with it while it is
    // null.
    instance = this;
    txtVersion->SetText("V." + BuildSettings::Version());
}

void DialogVersionCheck::OnStart() {
    if (UIManager::instance) UIManager::instance->HideOverlay();
    if (Loading::IsFaded()) Loading::FadeOut();

    // With an open socket there is no route to look up and no version to check, so the routine
    // only waits for the player's data.
    if (Service::IsSocketConnected()) {
        Log::Info("Socket is already connected!");
        LocalizationManager::instance->LoadLocalizedText();
        StartRoutine(ContinueOnceLoaded());
    } else if (BuildSettings::IsPublisherStore() && Preferences::GetInt("terms") == 0) {
        // No request goes out yet: OnClickAcceptTerms stores the consent and then calls
        // LoadRoutInfo itself.
        Terms->Show();
    } else {
        LoadRoutInfo();
    }
}

Routine DialogVersionCheck::ContinueOnceLoaded() {
    // After a switch of accounts, the new one's data may still be on its way.
    while (!Service::Instance->HasPlayerData()) co_await NextFrame();
    if (LoadingBar::Instance) LoadingBar::Instance->FillAll();
}

// The reply and a timer of 15 seconds race each other. InitConnection stops the timer, and a
// timeout cancels the request, so one of them decides how to go on. The headers ask caches on the
// way not to answer with an old route.
void DialogVersionCheck::LoadRoutInfo() {
    Http::Get(this,
              {.url = "http://" + Settings::Get("route_host") + "/route.txt",
               .headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}}},
              [this, startedAt = Time::Now()](const HttpResponse& response) { InitConnection(response, startedAt); });
    CallLater("RouteTimeOut", kRouteSeconds, [this] { RouteFailed(std::string{kTimeOut}); });
}

void DialogVersionCheck::InitConnection(const HttpResponse& response, float startedAt) {
    // Must come before the early returns, or the timer could still put up the no-connection panel
    // while the socket is being opened.
    CancelCalls("RouteTimeOut");
    if (!response.Ok()) return RouteFailed(response.error);
    Analytics::DesingEvent("Route:Timer", Time::Now() - startedAt);

    const std::string version = BuildSettings::Version();
    // The key is the part before the first dot: "3.12.1" gives "3". Without a dot, find returns
    // npos and the whole version is the key.
    const std::string key = BuildSettings::IsBeta() ? "beta" : version.substr(0, version.find('.'));
    const std::optional<Route> route = ReadRouteFile(response.body, key, {Settings::Get("server_host")});
    if (!route) return RouteFailed("Unreadable");
    Service::Instance->InitSocket(route->host, route->port);
    Log::Info("Route info recieved!");
}

// A failure other than the timeout falls back to the configured host and the default port, so a
// missing or unreadable route file does not keep the player out. After a timeout the request is
// cancelled and the player gets the retry button.
void DialogVersionCheck::RouteFailed(const std::string& error) {
    Log::Info("Route failed: {}", error);
    Analytics::DesingEvent("Route:" + error);
    if (error != kTimeOut) return Service::Instance->InitSocket(Settings::Get("server_host"), Route::DEFAULT_SOCKET);
    Http::Cancel(this);
    NoConnection();
}

void DialogVersionCheck::OnVersionRecieved(optionsClass options, bool offersUpdate) {
    if (LoadingBar::Instance) LoadingBar::Instance->FillMore();
    serverOptions = std::move(options);
    optionalUpdate = offersUpdate;
    CheckOptions();
}

// The order is the priority: maintenance, unread message, optional update, sign-in. With both a
// message and an update, the first pass shows the message, and the pass started by
// OnClickMessageRead shows the update.
void DialogVersionCheck::CheckOptions() {
    if (serverOptions.maintenance) {
        Show("patience", "");
        waitSign->SetActive(true);
        txtResult->SetTheText(fmt::format("{} {} {}", LocalizationManager::GetLocalizedValue("updating_server"),
                                          serverOptions.time, LocalizationManager::GetLocalizedValue("minutes")));
    } else if (!serverOptions.message.empty() && !Preferences::Has(serverOptions.message_key)) {
        Show(serverOptions.message_title, serverOptions.message);
        readMessageButton->SetActive(true);
        messageURLButton->SetActive(!serverOptions.message_url.empty());
        // Stored on showing, not on reading. Without it the next pass would stop at the same
        // message again.
        Preferences::SetInt(serverOptions.message_key, 1);
    } else if (optionalUpdate) {
        ShowOptionalUpdateDialog();
    } else {
        Service::Instance->AuthenticateUser();
        // Does nothing if the panel was never opened, since PopUp::Hide returns early then.
        Dialog->Hide();
    }
}

void DialogVersionCheck::Show(std::string_view header, std::string_view result) {
    for (const auto& button :
         {readMessageButton, messageURLButton, continueButton, downloadButtons, retryButton, SupportGroup, waitSign})
        button->SetActive(false);
    // Clears the name that InvalidUserPass may have left from an earlier panel.
    txtUserID->SetText("");
    txtHeader->SetTranslateText(header);
    txtResult->SetTranslateText(result);
    if (LoadingBar::Instance) LoadingBar::Instance->Hide();
    Dialog->Show();
}

void DialogVersionCheck::NoConnection() {
    Show("no_net", "check_net");
    retryButton->SetActive(true);
}

void DialogVersionCheck::InvalidBuild() {
    Show("patience", "invalid_build");
    waitSign->SetActive(true);
}

// Offers no continue button, which is the difference from the optional update. The message itself
// goes to the details window.
void DialogVersionCheck::ShowForceUpdateDialog(const std::string& message) {
    Show("new_version", "forced_update");
    txtUpdateMsg->SetKeepValueText(message);
    downloadButtons->SetActive(true);
}

void DialogVersionCheck::ShowOptionalUpdateDialog() {
    Show("new_version", "optional_update");
    txtUpdateMsg->SetKeepValueText(serverOptions.optional_msg);
    downloadButtons->SetActive(true);
    continueButton->SetActive(true);
}

// Error texts are compared exactly, and one that is not listed here is shown as a connection
// error.
void DialogVersionCheck::InvalidUserPass(const std::string& error) {
    Show("error", error == "incorrect user/pass" ? "invalid_pass"
                  : error == "user is block"     ? "blocked"
                  : error == "user is suspend"   ? "suspended"
                                                 : "connection_error");
    // Swaps the first five characters for "Player": "abcde123" becomes "Player123". A shorter name
    // is erased whole, without an exception.
    txtUserID->SetText("Player" + Service::GetPlayerUsername().erase(0, 5));
    SupportGroup->SetActive(true);
}

void DialogVersionCheck::OnClickDownload() {
    const bool bazaar = BuildSettings::GetBuildStore() == Stores::CafeBazaar;
    Device::OpenUrl(Settings::Get(bazaar ? "bazaar_page_prefix" : "store_page_prefix") +
                    Settings::Get("bundle_identifier"));
    Click();
}

void DialogVersionCheck::OnCLickShowDetails() {
    UpdateDetails->Show();
    Click();
}

void DialogVersionCheck::HideDetails() { UpdateDetails->Hide(); }

void DialogVersionCheck::OnClickURLMessage() {
    Device::OpenUrl(serverOptions.message_url);
    Click();
}

void DialogVersionCheck::OnClickMessageRead() {
    // The message's key is already stored, so this pass moves on to the update or the sign-in.
    CheckOptions();
    Click();
}

void DialogVersionCheck::OnClickRetry() { Loading::LoadScene("Menu"); }

void DialogVersionCheck::OnClickContinue() {
    Service::Instance->AuthenticateUser();
    Click();
    Dialog->Hide();
}

void DialogVersionCheck::OnClickLogin() {
    DialogLogin::instance->Show();
    Dialog->Hide();
}

void DialogVersionCheck::OnClickTelegramGroup() {
    // Publisher store builds open the support mail in place of the chat group.
    if (BuildSettings::IsPublisherStore()) return OnClickSupportEmail();
    Device::OpenUrl(Settings::Get("chat_group_link"));
}

void DialogVersionCheck::OnClickSupportEmail() {
    Device::OpenUrl("mailto:" + Settings::Get("support_address") +
                    "?subject=" + MyEscapeURL("My account has been blocked!"));
}

void DialogVersionCheck::OnClickAcceptTerms() {
    Preferences::SetInt("terms", 1);
    LoadRoutInfo();
    Terms->Hide();
    Click();
}

void DialogVersionCheck::OnClickTerms() { Device::OpenUrl(Settings::Get("terms_page")); }
void DialogVersionCheck::OnClickPolicies() { Device::OpenUrl(Settings::Get("privacy_page")); }

}  // namespace zorvers
