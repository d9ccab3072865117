#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Records runs and plays them back.
class ReplayManager : public Component {
public:
    static inline Ref<ReplayManager> instance;

    int DefenderCups = 0;
    void ShowReplayLand();
    /// The entrance that the recorded hero made.
    int IntroAnimationIndex = 0;

    /// The steering in the frame being played.
    static float HorizontalAxis();

    void Stop();
    void SaveDamager(int id, int amount);
    void SavePlayerDeath(int type);
    void SavePlayerDeath(int type, float forceAmount, float forceRadius, Vec3 forcePosition);
    std::string GetAttackData(bool success);
    std::string GetValidationData();
    void OnReplayDataRecieved(int attackerCups, int defenderCups, const std::string& packedAttack);
};

}  // namespace zorvers
