#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

/// Records runs and plays them back.
class ReplayManager : public Component {
public:
    static inline Ref<ReplayManager> instance;

    int DefenderCups = 0;
    void ShowReplayLand();
    void OnReplayDataRecieved(int attackerCups, int defenderCups, const std::string& packedAttack);
};

}  // namespace zorvers
