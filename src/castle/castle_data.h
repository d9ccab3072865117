#pragma once

#include <vector>

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Asks for the castle's state when its scene starts, and has the castle built from it.
class CastleData : public Component {
public:
    static inline Ref<CastleData> instance;

    std::vector<roomActionsClass> room_actions;
    std::vector<boostClass> roomBoosts;
    std::vector<dailyActionsClass> daily_actions;
    /// Item ids, each once.
    std::vector<int> UsedTrapsInDefense;
    int BrokenTrapsCount = 0, DeadBodiesCount = 0, ElixirCount = 0;

    void OnCastleDataReceived(const std::vector<roomActionsClass>& actions,
                              const std::vector<boostClass>& runningBoosts, const std::vector<int>& usedTrapIDs,
                              int brokenTrapCount, int deadBodyCount, int landElixir);
    void OnDailyActionsRecieved(const std::vector<dailyActionsClass>& actions);
    void UpdateDailyActions(const std::vector<dailyActionsClass>& actions) { daily_actions = actions; }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Init();
};

}  // namespace zorvers
