#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace zorvers {

class Animator;
class Director;
class Object;

/// Owns the puppets of the tutorial's cinematics: the goblins, the witch and the hero, who come and go as the
/// cinematic's clips say. Lives beside the cinematic's director.
class TutorialHelper : public Component {
public:
    static inline Ref<TutorialHelper> instance;

    std::string MainGoblin = "Tutorial/GoblinPuppet", Witch = "Tutorial/WitchPuppet", Zorver = "Tutorial/HeroPuppet",
                DeadBodyParticle = "Poof";
    Ref<Object> AttackInfo;
    Ref<Animator> strongeCloneGoblin, weakCloneGoblin, cloneWitch, cloneZorver;
    Ref<zorvers::Director> playableDirector;

    Ref<Animator> GetStrongeGoblinAnimator(Vec3 position, Vec3 scale, Ref<Object> parent);
    Ref<Animator> GetWeakGoblinAnimator(Vec3 position, Vec3 scale, Ref<Object> parent);
    Ref<Animator> GetGoblinAnimator();
    Ref<Animator> GetWitchAnimator(Vec3 position, Vec3 rotation, Vec3 scale, Ref<Object> parent);
    Ref<Animator> GetWitchAnimator() const { return cloneWitch; }
    Ref<Animator> GetZorverAnimator(Vec3 position, Vec3 rotation, Ref<Object> parent);
    Ref<Animator> GetZorverAnimator() const { return cloneZorver; }

    void DelayBeforeDestroyGoblinBody(bool secondryGoblin);
    void DelayBeforeDestroyGoblinBody();
    void DestroyGoblin();
    void SkipGoblin(const std::string& hint, Vec2 pos);
    void SetPlayableDirectorTime(double time);
    void FirstAttackOnClick();
    void GiveMeFive();
    void RectScaler(Ref<Object> rectTransform);

private:
    void OnCreate() override;
    /// The weak goblin's death, or the castle goblin's removal.
    Routine Delay(bool secondryGoblin);
    /// The strong goblin's death.
    Routine Delay();
    Routine Scale(Ref<Object> rectTransform);
    void Die(Ref<Animator>& goblin);
    void LeaveBody(const std::string& hint, Vec2 pos);
};

/// A box on the land that shows a hint of the tutorial's runs when the hero walks into it.
class TutorialHintTrigger : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;
};

}  // namespace zorvers
