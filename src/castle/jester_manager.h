#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

/// The daily chests of the quest room.
class JesterManager : public Component {
public:
    static inline Ref<JesterManager> instance;

    void OnChestOpenRecieved(ChestType chest, int intervalSeconds);
};

}  // namespace zorvers
