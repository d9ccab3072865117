#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// Snaps shut at a touch.
class BearTrap : public Component {
public:
    void Activate();
};

}  // namespace zorvers
