#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The display that floats over a room.
class RoomInfo : public Component {
public:
    Ref<Object> groupProgress;

    void OnButtonCollect();
};

}  // namespace zorvers
