#include "shop_social/dialog_cinema.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogCinema::ShowInfo() {}
void DialogCinema::SetPrizeIndex(int) {}

}  // namespace zorvers
