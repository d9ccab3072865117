#include "run/land_elixir_barrel.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void LandElixirBarrel::Init(int) {}

}  // namespace zorvers
