#pragma once

#include <string>
#include <vector>

#include "core/data/enums.h"
#include "platform/scene/object.h"

namespace zorvers {

class CharacterHandler;

/// Shows the player's hero in the castle, at its own object.
class CharacterManager : public Component {
public:
    static inline Ref<CharacterManager> instance;

    /// The triggers that a hero may greet with.
    std::vector<std::string> animations{"Wave", "Cheer", "Flex", "Dance"};

    /// Shows the player's hero as it stands now.
    void ShowSelectedCharacter();
    Hero Showing() const { return playerCharacter; }
    /// Also makes it the player's hero and tells the server.
    void SetHeroModel(Hero hero);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<CharacterHandler> shown;
    Hero playerCharacter = Hero::Boy;
};

}  // namespace zorvers
