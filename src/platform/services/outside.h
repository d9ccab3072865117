#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace zorvers {

enum class OutsideService { Browser, Clipboard, Share, Haptics, Analytics, Attribution, Push, Adverts, Screen };

/// What the stand-ins for a phone's services have in common. Nothing that they are asked leaves the machine.
class Outside {
public:
    /// Writes a request to the log.
    static void Note(OutsideService service, std::string request);
    /// What a service has been asked since launch. Only a headless engine keeps this.
    static const std::vector<std::string>& Requests(OutsideService service);

    /// Runs `answer` in the next frame's pump, in the order of posting, unless `owner` has ended.
    static void Post(Ref<Entity> owner, std::function<void()> answer);
    /// The same without an owner, which any thread may call.
    static void Post(std::function<void()> answer);
};

}  // namespace zorvers
