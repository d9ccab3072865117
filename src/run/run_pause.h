#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// Holds a run still while something covers it, a dialog or the run's menu: the clock, the traps and the hero all wait
/// until it is gone, so that nothing can hurt the hero unseen.
class RunPause : public Component {
public:
    static inline Ref<RunPause> instance;

    static bool Paused() { return instance && instance->paused; }

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void OnDisable() override;
    void Resume();

    bool paused = false;
};

}  // namespace zorvers
