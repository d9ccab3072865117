/*
 * Throws one rock at a time: Preparing takes it from the pool, SetParent lays it in the cup and
 * CatapultShooting lets it fly. The last two need a rock at hand, so Preparing has to come first.
 */
#include "land/traps/catapult.h"

#include "platform/audio/audio_source.h"

namespace zorvers {

void Catapult::StartAnimation() {
    if (broken) return;
    audioSource->Play();
    Preparing();
    SetParent();
    RhythmicShooter::StartAnimation();
}

void Catapult::Preparing() {
    if (!cloneBullet) cloneBullet = TakeBullet();
}

void Catapult::SetParent() {
    cloneBullet->Owner().SetParent(bulletPosition);
    cloneBullet->Owner().SetLocalPosition({});
}

void Catapult::CatapultShooting() {
    cloneBullet->Init(*this, direction * bulletSpeed);
    // Forgotten once thrown, so that the next Preparing takes a new rock.
    cloneBullet = {};
}

std::vector<NamedOperation> Catapult::Operations() {
    return {{"Preparing", [this](auto&) { Preparing(); }},
            {"SetParent", [this](auto&) { SetParent(); }},
            {"CatapultShooting", [this](auto&) { CatapultShooting(); }},
            {"PlaySound", [this](auto&) { audioSource->Play(); }}};
}

}  // namespace zorvers
