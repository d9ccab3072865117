/*
 * Publishes a frame time in which a pause is made up for in a single step. OnPause measures the
 * pause by the UTC clock, and the next OnUpdate adds it to deltaTime.
 */
#include "core/services/time_manager.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

const ResetAtLaunch statics{TimeManager::deltaTime};

constexpr float kShortestPause = 0.01f;

}  // namespace

void TimeManager::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
}

void TimeManager::OnStart() {
    Engine::paused.Add(this, [this](bool paused) { OnPause(paused); });
}

void TimeManager::OnUpdate() {
    deltaTime = Time::Delta();
    // The exchange makes a pause count once: after 5 seconds away, one frame gets its own delta
    // plus 5.
    if (PausedTime > kShortestPause) deltaTime += std::exchange(PausedTime, 0);
}

void TimeManager::OnPause(bool paused) {
    if (paused) {
        pausedTime = Time::UtcMillis();
    } else if (const auto since = std::exchange(pausedTime, std::nullopt)) {
        PausedTime = static_cast<float>(Time::UtcMillis() - *since) / 1000;
    }
}

}  // namespace zorvers
