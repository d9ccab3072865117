#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class Animator;
class Slider;
class Text;

/// The bottle and bar of the runner's health, with a pale trail that shows what the last hits took.
class HealthBar : public Component {
public:
    bool forReplay = false;
    Ref<Text> text;
    Ref<Slider> slider, DamageSlider, BottleDamageSlider;
    Ref<Animator> BottleAnimation, BottleEffectAnimation;

    /// The scene's bar of that kind, shown or not.
    static Ref<HealthBar> Find(bool forReplay);

    void Reset(int maximum, int health);
    void ShowHit();
    /// Lets the trail run after the health, from a second after a hit.
    void Trail(int health);

private:
    bool damageEffect = false;
};

/// A bar in the top left corner of `parent`. PlayerHealthManager finds and fills it.
Object& BuildHealthBar(Object& parent, bool forReplay = false);

}  // namespace zorvers
