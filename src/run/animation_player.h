#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class ClipPlayer;

/// Bounces a spring. It goes on the object of the spring's trigger.
class AnimationPlayer : public Component {
public:
    /// None: the first player on or under the object.
    Ref<ClipPlayer> myAnimation;

    void AnimationPlay();
};

}  // namespace zorvers
