#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// Whom the traps aim at: the hero, or the puppet in a replay. None until it has appeared, and on a land that is only
/// looked at, so ask when it is needed and not on a trap's first frame.
Ref<Object> Quarry();

}  // namespace zorvers
