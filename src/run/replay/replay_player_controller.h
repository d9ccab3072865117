#pragma once

#include "run/replay/replay_player_base.h"

namespace zorvers {

/// The puppet that acts out a recorded attack. Traps, springs and barrels answer it as they did the hero.
class ReplayPlayerController : public ReplayPlayerBase {
public:
    static inline Ref<ReplayPlayerController> instance;

    /// Half its height.
    float PlayerCenterPoint() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The pad and the body of the last spring entered.
    Ref<Object> trampolinesPlatform, trampolinesBase;

private:
    void OnCreate() override { instance = this; }
    void EnterSpring(Object& spring);
    void LeaveSpring();
};

}  // namespace zorvers
