/*
 * Brings tokens and messages to the main thread's events by way of Outside::Post. Each posted call
 * owns the string or message moved into it, so nothing of the caller's has to last until the pump.
 */
#include "platform/services/push_messaging.h"

#include "platform/services/outside.h"

namespace zorvers {

void PushMessaging::CheckDependencies(Ref<Entity> owner, std::function<void(std::string_view status)> done) {
    Outside::Post(owner, [done = std::move(done)] { done(kAvailable); });
}

void PushMessaging::Subscribe(const std::string& topic) { Outside::Note(OutsideService::Push, "subscribe " + topic); }

void PushMessaging::ReceiveToken(std::string token) {
    Outside::Post([token = std::move(token)] { tokenReceived(token); });
}

void PushMessaging::ReceiveMessage(PushMessage message) {
    Outside::Post([message = std::move(message)] { messageReceived(message); });
}

}  // namespace zorvers
