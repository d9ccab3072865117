/*
 * Receives push messages and shows them, like the game's own notices, on one sliding banner.
 * OnStart checks the platform's services, and only then are the topic and the two listeners set
 * up. Messages and Toast both set the text and end in Recieved, which restarts the routine that
 * moves the banner. That routine changes a single ratio through Slide, which places and fades the
 * banner.
 */
#include "core/services/notification_handler.h"

#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/services/push_messaging.h"
#include "platform/ui/canvas.h"

namespace zorvers {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kReadingSeconds = 3;

}  // namespace

void NotificationHandler::OnCreate() {
    txtMessage = Owner().Child(0).Get<LocalizeText>();
    // The layout's position is read before Slide moves the banner out of view.
    restingPlace = Owner().Ui().AnchoredPosition();
    Slide(0);
}

void NotificationHandler::OnStart() {
    PushMessaging::CheckDependencies(this, [this](std::string_view status) { StartMessaging(status); });
}

void NotificationHandler::StartMessaging(std::string_view status) {
    if (status != PushMessaging::kAvailable) {
        Log::Error("The dependencies of push messaging are unresolved: {}", status);
        return;
    }
    Log::Info("Push messaging is ready");
    Log::Info("Starting to receive push messages");
    PushMessaging::Subscribe("/topics/global");
    PushMessaging::tokenReceived.Add(this, OnToken);
    PushMessaging::messageReceived.Add(this, [this](const PushMessage& message) { OnMessage(message); });
}

void NotificationHandler::OnToken(const std::string& token) {
    if (token == Service::NotificationToken()) return;
    Service::SetNotificationToken(token);
    // While the user id is -1 the token is only kept locally and not sent.
    if (UserData::instance && UserData::GetUserID() != -1) Service::Instance->StoreNotificationID();
}

void NotificationHandler::OnMessage(const PushMessage& message) {
    Log::Info("Received a new message from: {}", message.sender);
    if (!message.notificationBody) {
        Log::Info("The message cannot be read: it has no notification part");
        return;
    }
    txtMessage->SetTheText(*message.notificationBody);
    const auto type = message.data.find("type");
    // A message without a type, or with the type "Something", does not bring the banner out.
    if (type != message.data.end() && type->second != "Something") Recieved();
}

void NotificationHandler::Toast(std::string_view key) {
    txtMessage->SetTranslateText(key);
    Recieved();
}

void NotificationHandler::Recieved() {
    AudioManager::PlaySoundSingle("Notice");
    // Otherwise two routines would pull the ratio in opposite directions.
    StopRoutine(showing);
    showing = StartRoutine(ShowAndHide());
}

// In real time, because a notice may come while the game is paused. A second notice takes over from where it is.
Routine NotificationHandler::ShowAndHide() {
    while (shown < 1) {
        // The way still to go sets the time: from 0 it takes 0.3 s, from 0.5 only 0.15 s.
        Slide(shown + Time::RealDelta() / kSlideSeconds);
        co_await NextFrame();
    }
    co_await RealSeconds(kReadingSeconds);
    while (shown > 0) {
        Slide(shown - Time::RealDelta() / kSlideSeconds);
        co_await NextFrame();
    }
}

void NotificationHandler::Slide(float ratio) {
    // The clamp makes the ratio reach exactly 1 or 0, which ends the loops of ShowAndHide.
    shown = Clamp01(ratio);
    UiRect& rect = Owner().Ui();
    const Vec2 aboveTheScreen{restingPlace.x, rect.Height()};
    // easeOutBack goes beyond 1 before it settles, so the unclamped form is needed for the banner
    // to overshoot its place.
    rect.SetAnchoredPosition(LerpUnclamped(aboveTheScreen, restingPlace, Tween::Ease(TweenMethod::easeOutBack, shown)));
    Owner().Get<CanvasGroup>()->alpha = shown;
}

}  // namespace zorvers
