#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Takes what its object's LocalizeText says at the start as a key, translates it once and goes.
class Localize : public Component {
    void OnStart() override;
};

/// Gives its object's text the font of the player's language.
class SetLocalizeFont : public Component {
    void OnStart() override;
};

}  // namespace zorvers
