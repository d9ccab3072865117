#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class Animator;

/// The witch in her room.
class WitchManager : public Component {
public:
    static inline Ref<WitchManager> instance;

    Ref<Animator> myAnimator, crowAnimator;
    Ref<Object> WitchFrontPosition;

    static Ref<Animator> GetAnimator() { return instance ? instance->myAnimator : Ref<Animator>{}; }
    /// Has her cast a spell, and gives back where it lands.
    static Ref<Object> StartUnlocking();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace zorvers
