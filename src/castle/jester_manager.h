#pragma once

#include <map>
#include <vector>

#include "core/data/player_records.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class DailyChestItem;

/// The jester, who puts up the bars of the daily quests and throws the player's gains into them.
class JesterManager : public Component {
public:
    static inline Ref<JesterManager> instance;

    Vec3 particleOffset{0, 3, 5};
    float particleInterval = 0.1f, particleLife = 1;

    static void Bow();
    void InitDaily(const std::vector<dailyActionsClass>& actions);
    void OnChestOpenRecieved(ChestType chest, int intervalSeconds);

private:
    void OnCreate() override { instance = this; }
    /// Runs on the bar, which outlasts a jester who is hidden.
    Routine VisualParticles(Ref<DailyChestItem> item, int amount);

    std::map<int, Ref<DailyChestItem>> dailyActions;
};

}  // namespace zorvers
