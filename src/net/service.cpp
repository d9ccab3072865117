/*
 * Keeps the connection to the game server and turns its events into game actions. InitSocket makes
 * a client and registers the listeners, and OnUpdate lets the client process its events. The way
 * in leads from OnConnection to the signup zone and CheckVersion, then by a logout to the game
 * zone and GetUserData. Replies pass through OnExtensionResponse to the handler that replies::Find
 * returns. When one fails, hasPlayerData helps decide the way out: back to the castle, or to a new
 * connection from the title.
 */
#include "net/service.h"

#include "core/services/loading.h"
#include "core/services/loading_bar.h"
#include "core/ui/dialog_message.h"
#include "net/dialog_version_check.h"
#include "net/replies/replies.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/link/client.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/protected_store.h"
#include "shop_social/global_chat.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

using link::Params;

// A client exists from the start, so OnUpdate and Disconnect can use it before InitSocket has run.
Service::Service() : client(std::make_unique<link::Client>()) {}
// Defined here, where link::Client is a complete type, as the unique_ptr needs in order to delete
// it.
Service::~Service() = default;

std::string Service::GetPlayerUsername() { return UserName(); }
bool Service::IsSocketConnected() { return Instance && Instance->client->IsConnected(); }

// The fallback kNone marks a missing account; OnZoneJoined and OnZoneLeft test for it before they
// go on.
std::string Service::UserName() { return Preferences::GetString("Username", kNone); }
std::string Service::Password() { return ProtectedStore::Get("MDP", kNone); }
std::string Service::UniqueID() { return Profile::DeviceId(); }
std::string Service::NotificationToken() { return Preferences::GetString("NTK", kNone); }

void Service::StoreCredentials(const std::string& userName, const std::string& password) {
    ProtectedStore::Set("MDP", password);
    Preferences::SetString("Username", userName);
}

void Service::SetNotificationToken(const std::string& token) {
    Preferences::SetString("NTK", token);
    Preferences::Delete("NotifToken");
}

void Service::OnCreate() {
    // Of the start-up settings, the window already runs at 60 frames a second with no multisampling; a long replay
    // or a wait for a key must not let the screen go dark.
    Device::KeepScreenOn();
    Owner().KeepAcrossScenes();
    Instance = this;
    pingPongTime = static_cast<float>(PingPongInterval);
    Engine::quitting.Add(this, [this] { Disconnect(); });
}

void Service::OnStart() { Scenes::Load("Menu"); }

void Service::OnUpdate() {
    client->ProcessEvents();
    if (Time::Now() > pingPongTime) {
        // The deadline moves before the ping is sent, so a slow answer does not cause a ping in
        // every frame.
        PostponeKeepAlive();
        IAmAlive();
    }
    if (hasPlayerData && Input::KeyDown(Key::P)) CollectLandElixirBarrel();
}

void Service::InitSocket(const std::string& host, int port) {
    static constexpr std::pair<link::Event, void (Service::*)(const Params&)> kListeners[] = {
        {link::Event::Connection, &Service::OnConnection},
        {link::Event::SocketError, &Service::OnConnectionFailed},
        {link::Event::ConnectionRetry, &Service::OnConnectionRetry},
        {link::Event::ConnectionResume, &Service::OnConnectionResume},
        {link::Event::ConnectionLost, &Service::OnConnectionLost},
        {link::Event::Login, &Service::OnZoneJoined},
        {link::Event::Logout, &Service::OnZoneLeft},
        {link::Event::LoginError, &Service::OnZoneJoinFailed},
        {link::Event::ExtensionResponse, &Service::OnExtensionResponse},
    };
    // What belonged to the former connection is dropped before the new client can report anything.
    hasPlayerData = false;
    RoomRequests.clear();
    client = std::make_unique<link::Client>();
    for (const auto& [kind, listener] : kListeners) {
        // Guarded one by one, so that a failure does not cost the events queued behind it.
        client->AddListener(
            kind, [this, handle = listener](const Params& event) { Guarded(this, [&] { (this->*handle)(event); }); });
    }
    client->Connect({.host = host, .port = port});
}

void Service::Disconnect() {
    hasPlayerData = false;
    if (client->IsConnected()) client->Disconnect();
}

// Not the end of a session: leaving the zone brings OnZoneLeft, which logs in to the game zone.
void Service::Logout() {
    hasPlayerData = false;
    client->Logout();
}

// The device id serves as the user name here, and OnZoneJoined recognises the signup zone by it.
void Service::JoinToSignupZone() { client->Login(UniqueID(), std::string{kNone}, std::string{SIGNUP_ZONE_NAME}); }
void Service::JoinToGameZone() { client->Login(UserName(), Password(), std::string{GAME_ZONE_NAME}); }

void Service::OnConnection(const Params& event) {
    if (!event.Bool("success")) return OnConnectionFailed(event);
    Log::Info("Connected!");
    if (LoadingBar::Instance) LoadingBar::Instance->FillMore();
    JoinToSignupZone();
}

void Service::OnConnectionFailed(const Params&) {
    Log::Info("Connection failed!");
    // An open version dialog reports the failure itself, so the general message is left out.
    if (DialogVersionCheck::instance)
        DialogVersionCheck::instance->NoConnection();
    else
        ShowConnecntionLost();
}

void Service::OnConnectionRetry(const Params&) {
    Log::Info("Trying to reconnect!");
    Loading::ShowIndicator();
}

void Service::OnConnectionResume(const Params&) {
    Log::Info("Reconnected succesfully!");
    Loading::HideIndicator();
}

void Service::OnConnectionLost(const Params& event) {
    Log::Info("Connection Lost: {}", event.String("reason"));
    ShowConnecntionLost();
}

void Service::ShowConnecntionLost() {
    // Cleared first, so that a reply that still fails after this is not answered by loading the
    // castle.
    hasPlayerData = false;
    // Whatever these two waited for will not come, and the blocker would cover the message's button.
    Loading::HideIndicator();
    Loading::RaycasterBlockerState(false);
    if (DialogMessage::instance)
        DialogMessage::Show("connection_lost", "login", "no_net", {}, [this](int) { MessageBoxConnectionLost(); });
    if (LoadingBar::Instance) LoadingBar::Instance->Stop();
    // Behind the closed curtain the player cannot press the message's button, so the title is
    // loaded without waiting for it.
    if (Loading::IsFaded()) StartRoutine(WaitBeforeLoadingScene("Menu"));
    if (TutorialManager::instance) TutorialManager::instance->RemoveObjectWhenConnectionLost();
}

void Service::MessageBoxConnectionLost() {
    if (GlobalChat::instance) GlobalChat::Hide();
    Loading::LoadScene("Menu");
}

// The name is taken by value because the routine outlives the call: a reference could dangle once
// it resumes after the wait.
Routine Service::WaitBeforeLoadingScene(std::string sceneName) {
    co_await Seconds(0.1f);
    Loading::LoadScene(sceneName);
}

void Service::OnZoneJoined(const Params& event) {
    if (event.Object("user").String("name") == UniqueID()) {
        Log::Info("Joined to SignupZone");
        return CheckVersion();
    }
    Log::Info("Joined to GameZone");
    if (UserName() == kNone) return Log::Info("WTF!");
    GetUserData();
}

void Service::OnZoneLeft(const Params&) {
    Log::Info("Left the zone!");
    if (Password() == kNone) return Log::Info("What?!");
    JoinToGameZone();
}

void Service::OnZoneJoinFailed(const Params& event) {
    Log::Info("Login error! Error code: {}, {}", event.Int("errorCode"), event.String("errorMessage"));
}

// OnExtensionResponse calls this too, so a ping goes out only after a whole interval without a
// reply. With an interval of 20 seconds, a reply at second 95 puts the next ping after second 115.
void Service::PostponeKeepAlive() { pingPongTime = Time::Now() + static_cast<float>(PingPongInterval); }

void Service::IAmAlive() {
    Log::Info("Ping!");
    Send("Ping", {});
}

void Service::Send(const std::string& extension, const Params& params) {
    // A request that cannot be sent is only logged. It is not kept for later and the caller is not
    // told, so no reply will come for it.
    if (!client->Send(extension, params)) Log::Info("Not connected: \"{}\" was not sent", extension);
}

void Service::OnExtensionResponse(const Params& event) {
    PostponeKeepAlive();
    // Done for every reply, even one without a known handler, so the indicator cannot stay up for
    // a name that the game ignores.
    Loading::HideIndicator();

    const std::string& name = event.String("cmd");
    const replies::Handler handler = replies::Find(name);
    if (!handler) return;
    const Params& reply = event.Object("params");
    const bool nothingDone = replies::NothingWasDone(reply);
    // Taken before the handler runs. If the count was 2 and is 3 afterwards, the handler has
    // queued its own notice; if it is still 2, LeaveRefusedRequest has to tell the player.
    const int toldBefore = replies::FailuresTold();
    try {
        handler(*this, reply);
    } catch (const std::exception& failure) {
        // A refused request carries no other fields, so a handler that reads them at once throws.
        // That is expected and falls through to the check below; any other exception means that
        // the reply cannot be used.
        if (!nothingDone) {
            Log::Error("Unusable reply \"{}\": {}", name, failure.what());
            Loading::RaycasterBlockerState(false);
            return LeaveUnusableReply(name);
        }
    }
    // Whatever the handler made of it, a request that the server could not carry out is said to have failed, and
    // the game goes back to what the server holds.
    if (nothingDone && replies::FailuresTold() == toldBefore) LeaveRefusedRequest(name, reply.String("error"));
}

void Service::LeaveRefusedRequest(std::string_view name, const std::string& why) {
    // The handler may not have stored the error, and FallBackToCastle picks its notice by this
    // field.
    error = why;
    Loading::RaycasterBlockerState(false);
    // A refused "CastleData" must not lead to the castle, which would only ask for the same data
    // again.
    if (name != "CastleData" && hasPlayerData)
        return replies::FallBackToCastle(*this, fmt::format("{} was not carried out: ", name));
    LeaveUnusableReply(name);
    // No castle follows here to show a stored notice, so it is given directly. It comes after
    // LeaveUnusableReply, which may put up the connection message first.
    replies::Notice(why == "storage full" ? "server_storage_full" : "server_failed", "sorry");
}

void Service::LeaveUnusableReply(std::string_view name) {
    // The castle asks the server for the true state again. When the castle's own data or the player's is what
    // failed, there is no state to go back to: the way on is a new connection, from the title.
    if (name != "CastleData" && hasPlayerData) return Loading::LoadScene("Castle");
    client->Disconnect();
    // Before the player's data has arrived, an open version dialog is the place to report this.
    // The flag has to be tested before ShowConnecntionLost, which clears it.
    if (DialogVersionCheck::instance && !hasPlayerData) return DialogVersionCheck::instance->NoConnection();
    ShowConnecntionLost();
}

}  // namespace zorvers
