/*
 * Gives shooters their shared parts: the clip player and sound found on their own object, and a
 * straight shot made with a pooled bullet.
 */
#include "land/traps/shooter.h"

#include "core/data/database.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/templates.h"

namespace zorvers {

void Shooter::OnCreate() {
    Enemy::OnCreate();
    shootingAnimation = Owner().Get<ClipPlayer>();
    audioSource = Owner().Get<AudioSource>();
}

bool Shooter::IsOnShow() {
    const PlayerMode mode = Database::PlayerMode;
    return mode == PlayerMode::Edit || mode == PlayerMode::View || mode == PlayerMode::RevengeView ||
           mode == PlayerMode::SinglePlayView;
}

// The template named by bullet must build an object that carries a Bullet, as BuildProjectile
// does.
Bullet& Shooter::TakeBullet() const {
    return *Pool::Take(bullet, bulletRespawnPoint->Position(), bulletRespawnPoint->Rotation())->Get<Bullet>();
}

void Shooter::FireForward() {
    TakeBullet().Init(*this, bulletRespawnPoint->Forward() * bulletSpeed);
    ShowMuzzleEffect();
    audioSource->Play();
}

}  // namespace zorvers
