#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/component.h"

namespace zorvers {

/// Gives countdowns a frame time that also covers the time the game spent in the background.
class TimeManager : public Component {
public:
    static inline Ref<TimeManager> instance;
    static inline float deltaTime = 0;

    /// Before every countdown.
    int UpdateOrder() const override { return -1000; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused);

    float PausedTime = 0;
    std::optional<std::int64_t> pausedTime;
};

}  // namespace zorvers
