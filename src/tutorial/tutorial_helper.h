#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Animator;

/// Owns the puppets of the tutorial's cinematics.
class TutorialHelper : public Component {
public:
    static inline Ref<TutorialHelper> instance;

    void DestroyGoblin();
    /// The end of a goblin's death at once: its body, the hand on it, the gold counter and the hint.
    void SkipGoblin(const std::string& hint, Vec2 position);
    /// Speed 1 at that time, on the puppets' director.
    void SetPlayableDirectorTime(double time);
    /// Ends the entrance: the first training land opens.
    void FirstAttackOnClick();
    /// The witch's high five: the cinematic goes on at 25.6 s.
    void GiveMeFive();
    /// None when there is no such puppet.
    Ref<Animator> GetWitchAnimator();
    Ref<Animator> GetZorverAnimator();
};

}  // namespace zorvers
