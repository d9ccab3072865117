#pragma once

#include "land/traps/bullet.h"

namespace zorvers {

class AudioSource;
class ClipPlayer;

/// A trap that hurts through its projectiles.
class Shooter : public Enemy {
public:
    /// The projectile's template.
    std::string bullet;
    /// A gun fires along its forward direction.
    Ref<Object> bulletRespawnPoint;
    TrapEffect shootingParticle;
    float bulletSpeed = 10;

protected:
    void OnCreate() override;

    /// The land is edited or looked at, so there is no run to wait for.
    static bool IsOnShow();
    Bullet& TakeBullet() const;
    void ShowMuzzleEffect() const { shootingParticle.Play(bulletRespawnPoint->Position()); }
    /// One straight shot, with its effect and its sound.
    void FireForward();

    Ref<ClipPlayer> shootingAnimation;
    Ref<AudioSource> audioSource;
};

}  // namespace zorvers
