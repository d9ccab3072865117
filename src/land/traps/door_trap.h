#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// A floor that opens under the hero.
class DoorTrap : public Component {
public:
    void Open();
    void Close();
};

}  // namespace zorvers
