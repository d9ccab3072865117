/*
 * Logs what the services are asked and runs posted answers in the engine's pump. Post appends
 * under the mutex; `requests` has no lock, so with a headless engine Note and Requests belong on
 * one thread.
 */
#include "platform/services/outside.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace zorvers {
namespace {

// Indexed by OutsideService, so the order must follow the enum's.
constexpr std::array kServiceNames{"browser",     "clipboard", "share",   "haptics", "analytics",
                                   "attribution", "push",      "adverts", "screen"};

std::map<OutsideService, std::vector<std::string>> requests;
const ResetAtLaunch statics{requests};

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock{mutex};
    // Taking the whole list lets the answers run with the lock released. One that calls Post does
    // not deadlock, and its new answer waits for the next pump.
    return std::exchange(posted, {});
}

const EngineTask pump{Phase::Pump, [] {
                          for (const auto& answer : TakePosted()) Guarded(nullptr, answer);
                      }};
const EngineTask dropPosted{Phase::Shutdown, TakePosted};

}  // namespace

void Outside::Note(OutsideService service, std::string request) {
    Log::Info("[{}] {}", kServiceNames[static_cast<std::size_t>(service)], request);
    if (Engine::IsHeadless()) requests[service].push_back(std::move(request));
}

const std::vector<std::string>& Outside::Requests(OutsideService service) { return requests[service]; }

void Outside::Post(Ref<Entity> owner, std::function<void()> answer) {
    Post([owner, answer = std::move(answer)] {
        if (owner) answer();
    });
}

void Outside::Post(std::function<void()> answer) {
    const std::lock_guard lock{mutex};
    posted.push_back(std::move(answer));
}

}  // namespace zorvers
