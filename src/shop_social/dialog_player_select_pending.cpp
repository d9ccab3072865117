#include "shop_social/dialog_player_select.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogPlayerSelect::Show() {}
Ref<Object> DialogPlayerSelect::GetHeroModel(int) { return {}; }

}  // namespace zorvers
