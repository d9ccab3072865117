#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/event.h"

namespace zorvers {

struct PushMessage {
    std::string sender;
    /// None for a message that carries only data.
    std::optional<std::string> notificationBody;
    std::map<std::string, std::string> data;
};

/// Push messaging. A desktop has no carrier, so nothing arrives unless something calls the Receive operations.
class PushMessaging {
public:
    static constexpr std::string_view kAvailable = "available";

    /// These fire on the main thread, in the pump after the arrival.
    static inline Event<const std::string&> tokenReceived;
    static inline Event<const PushMessage&> messageReceived;

    static void CheckDependencies(Ref<Entity> owner, std::function<void(std::string_view status)> done);
    static void Subscribe(const std::string& topic);

    /// For any thread.
    static void ReceiveToken(std::string token);
    static void ReceiveMessage(PushMessage message);
};

}  // namespace zorvers
