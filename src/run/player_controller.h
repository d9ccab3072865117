#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The hero's movement.
class PlayerController : public Component {
public:
    static inline Ref<PlayerController> instance;
    /// The next entrance is that of a retry.
    static inline bool retry = false;

    void Jump();
    void ChangeInvincibilityDurationTutorial();
};

}  // namespace zorvers
