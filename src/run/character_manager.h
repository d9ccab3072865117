#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Shows the player's hero in the castle.
class CharacterManager : public Component {
public:
    static inline Ref<CharacterManager> instance;

    /// Also makes it the player's hero and tells the server.
    void SetHeroModel(Hero hero);
};

}  // namespace zorvers
