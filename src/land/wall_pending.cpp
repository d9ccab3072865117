#include "land/wall.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Wall::UpgradeItems(const std::string&) {}

}  // namespace zorvers
