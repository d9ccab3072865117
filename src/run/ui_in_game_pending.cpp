#include "run/ui_in_game.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
Ref<Object> UIInGame::AddInGameUI(std::string_view, Ref<Object>, Vec3) { return {}; }

}  // namespace zorvers
