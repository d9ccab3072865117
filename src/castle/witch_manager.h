#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class Animator;

/// The witch in her room.
class WitchManager : public Component {
public:
    static inline Ref<WitchManager> instance;

    static Ref<Animator> GetAnimator();
};

}  // namespace zorvers
