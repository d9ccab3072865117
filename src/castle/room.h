#pragma once

#include <string>

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class ProgressInfo;
class RoomInfo;

enum class UIProgressType {
    CapacityOfProduction,
    RateOfProduction,
    Rarity1Count = 4,
    Rarity2Count,
    Rarity3Count,
    Rarity4Count
};

/// One room of the castle, with its production.
class Room : public Component {
public:
    std::string roomName;
    std::string displayName;
    RoomKind Kind = RoomKind::None;
    Ref<RoomInfo> roomInfoUI;

    void UIFillProgress(ProgressInfo& row, UIProgressType type);
    /// With -1 the door shows no text.
    void SetConstructionVisual(int cupsRequired);
    void OpenConstructionVisual();
    void OpenFastConstructionVisual();
};

}  // namespace zorvers
