#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// A league on the cup road.
class RoadMapItemLeague : public Component {
public:
    void SetToReady();
};

}  // namespace zorvers
