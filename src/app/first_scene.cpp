#include "app/scenes.h"
#include "core/services/services_layout.h"
#include "platform/scene/object.h"

namespace zorvers {

void BuildFirstScene() {
    BuildAudio();
    BuildOutsideServices();
}

}  // namespace zorvers
