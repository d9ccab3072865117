#pragma once

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// The daily chests of the quest room.
class JesterManager : public Component {
public:
    static inline Ref<JesterManager> instance;

    void InitDaily(const std::vector<dailyActionsClass>& actions);
    void OnChestOpenRecieved(ChestType chest, int intervalSeconds);
};

}  // namespace zorvers
