#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Puts the game's logo, in the player's language, into its object's Image whenever that is shown.
class GameLogo : public Component {
    void OnEnable() override;
};

}  // namespace zorvers
