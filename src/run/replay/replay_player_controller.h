#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// The puppet that acts out a recorded attack.
class ReplayPlayerController : public Component {
public:
    static inline Ref<ReplayPlayerController> instance;
};

}  // namespace zorvers
