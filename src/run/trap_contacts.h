#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// What a trap does when the hero or the puppet of a replay enters or leaves one of its triggers, by that one's tag.
void EnterTrapTrigger(const Object& trigger);
void LeaveTrapTrigger(const Object& trigger);

}  // namespace zorvers
