#include "run/character_manager.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void CharacterManager::SetHeroModel(Hero) {}

}  // namespace zorvers
