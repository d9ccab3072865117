#include "run/dead_body.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DeadBody::Init(int, int, const std::string&) {}
void DeadBody::OnClicked() {}
void DeadBody::TutorialOnClicked() {}

}  // namespace zorvers
