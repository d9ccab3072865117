#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Owns the puppets of the tutorial's cinematics.
class TutorialHelper : public Component {
public:
    static inline Ref<TutorialHelper> instance;

    void DestroyGoblin();
};

}  // namespace zorvers
