#pragma once

#include <vector>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Decides what the defense scene builds, and holds the player's own land.
class DefenseData : public Component {
public:
    static inline Ref<DefenseData> instance;

    static LandStatus GetCurrentLandStatus();

    void OnDefenseDataRecieved(const landsClass& land, const std::vector<userLandItemsClass>& validatedItems,
                               const std::vector<userLandItemsClass>& draftItems);
};

}  // namespace zorvers
