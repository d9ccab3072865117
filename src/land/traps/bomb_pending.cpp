#include "land/traps/bomb.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Bomb::BombActive() {}

}  // namespace zorvers
