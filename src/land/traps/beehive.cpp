/*
 * Creates the bees of a hive and turns them on the hero. Populate gives each bee a hole and a
 * resting spot, OnEnterArea sends each one after a bone of the hero, and the bees report back
 * through Sting, which decides whether the hero is hurt. When the traps go inactive, the zone
 * closes and the bees are called off.
 */
#include "land/traps/beehive.h"

#include <fmt/format.h>
#include "land/traps/bee.h"
#include "land/traps/quarry.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "run/character_handler.h"

namespace zorvers {

namespace {

// The list must not be empty. The upper bound is left out, so three entries give the indexes 0 to
// 2.
Object& AnyOf(const std::vector<Ref<Object>>& objects) {
    return *objects[Random().Range(0, static_cast<int>(objects.size()))];
}

std::vector<Ref<Object>> FindPlayerBones() {
    std::vector<Ref<Object>> bones{Quarry()->GetInChildren<CharacterHandler>()->mainBip};
    // The list grows while it is walked, until the bones below mainBip are all in it. An index
    // survives that growth, where an iterator would not.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        for (const Ref<Object>& child : bones[i]->Children()) bones.push_back(child);
    }
    return bones;
}

}  // namespace

void Beehive::OnCreate() {
    Enemy::OnCreate();
    myAnimator = Owner().Get<Animator>();
    myAudioSource = Owner().Get<AudioSource>();
}

void Beehive::OnStart() {
    ArmLaterInEditor(ZoneCollider);
    myAnimator->SetEnabled(!broken);
    if (!broken) Populate();
}

void Beehive::Populate() {
    // Starts at the number of bees already there, so a repair adds none to a full hive, while one
    // that started out broken gets all of its bees then.
    for (int i = static_cast<int>(bees.size()); i < BeeCount; ++i) {
        Object& hole = CreateHoles(i);
        Object& bee = *Instantiate("Prefabs/Bee", hole.Position(), {}, Owner());
        bee.name = fmt::format("Bee {}", i);
        bees.push_back(bee.Get<Bee>());
        bees.back()->Init(hole, *this, AnyOf(restingSpots));
    }
}

Object& Beehive::CreateHoles(int index) {
    Vec3 offset = MainBeehive->LocalScale() / 2.f;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = Random().Range(-offset[axis], offset[axis]);
    Object& hole = MainBeehive->AddChild(fmt::format("Hole {}", index));
    hole.SetPosition(MainBeehive->Position() + offset);
    return hole;
}

void Beehive::OnEnterArea() {
    const std::vector<Ref<Object>> playerBones = FindPlayerBones();
    for (const Ref<Bee>& bee : bees) bee->ChangeState(AnyOf(playerBones));
    // The bees are sent again on each entry, but the anger does not restart while its sound still
    // plays.
    if (myAudioSource->IsPlaying()) return;
    myAnimator->SetTrigger("Angry");
    myAudioSource->Play();
}

void Beehive::Sting() {
    constexpr float kInterval = 1.5f;
    // One limit for the whole swarm: if four bees sting at 10 seconds, one hit counts, and the
    // next can come only after 11.5.
    if (Time::Now() <= nextAttack) return;
    HitPlayer();
    nextAttack = Time::Now() + kInterval;
}

void Beehive::ActiveZone() { ZoneCollider->SetEnabled(!broken); }

void Beehive::InActiveZone() { ZoneCollider->SetEnabled(false); }

void Beehive::OnTrapsInactive() {
    InActiveZone();
    for (const Ref<Bee>& bee : bees) bee->ChangeTargetWhenPlayerDie();
}

void Beehive::Repair() {
    // Comes first, because ActiveZone opens the zone only for a hive that is no longer broken.
    Enemy::Repair();
    myAnimator->SetEnabled(true);
    ActiveZone();
    Populate();
}

}  // namespace zorvers
