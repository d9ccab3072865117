#include "app/scenes.h"
#include "platform/scene/object.h"

namespace zorvers {

void BuildFirstScene() {}

}  // namespace zorvers
