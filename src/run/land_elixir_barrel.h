#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The barrel of elixir on the player's own land.
class LandElixirBarrel : public Component {
public:
    void Init(int amount);
};

}  // namespace zorvers
