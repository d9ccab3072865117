#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace zorvers {

class Camera;
class ClipPlayer;
class LocalizeText;
class ParticleSystem;

/// The goblin's chest of the trap-upgrade lesson, and the damage that the first trap deals to a goblin.
class GoblinChestControl : public Component {
public:
    static inline Ref<GoblinChestControl> instance;

    Ref<Object> GoldChest;
    Ref<ClipPlayer> GoblinHealthAnim;
    Ref<ParticleSystem> DamagedParticle;
    Ref<LocalizeText> DamagedText;

    /// Shows the blow of the first trap at the level of the goblin, then plays `animationClip` of the health bar.
    void GoblinHealthAnimation(const std::string& animationClip, int enemyLevel);
    void SetDamageColor(Color rarityColor);

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<ParticleSystem>> damageParticles;
};

/// Narrows the run camera's picture into a frame for the device-holding panel, and widens it back.
class TutorialCameraHelper : public Component {
public:
    float cameraViewPortRectX = 0, cameraViewPortRectY = 0, cameraViewPortRectWidth = 1, cameraViewPortRectHeight = 1;

    void StartBackToNormal();

private:
    void OnStart() override;
    Routine LerpRect(bool waitFirst, Rect target);

    Ref<Camera> cam;
};

/// Gives the stick's and the jump's hint halves of the hint layout's width.
class TutorialHintHelper : public Component {
public:
    Ref<Object> Holder, JoystickHolder, JumpHolder;

private:
    void OnStart() override;
};

}  // namespace zorvers
