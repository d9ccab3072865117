/*
 * Draws an arc from the coil's head to the hero and strikes along it. Entering the area shows a
 * straight arc at once; after that each update runs CheckTarget, which tests for an obstacle,
 * renews the arc and calls HitWhenDue. Activation, deactivation and repair work by switching the
 * area's collider.
 */
#include "land/traps/tesla.h"

#include "land/traps/quarry.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/time.h"

namespace zorvers {

namespace {

Vec3 AimPoint() { return Quarry()->Get<Collider>()->WorldBounds().Center(); }

}  // namespace

void Tesla::OnCreate() {
    DamagableArea::OnCreate();
    lineRenderer = Owner().Get<LineRenderer>();
    audioSource = Owner().Get<AudioSource>();
}

void Tesla::OnStart() {
    if (broken) StopDamage();
}

void Tesla::OnUpdate() {
    if (playerInDamageArea) CheckTarget();
}

void Tesla::OnEnterDamageArea() {
    if (broken) return;
    SetPoints(AimPoint());
    audioSource->Play(DamageElectricity);
    DamagableArea::OnEnterDamageArea();
}

void Tesla::OnExitDamageArea() {
    DamagableArea::OnExitDamageArea();
    lineRenderer->points.clear();
    audioSource->Play(ElectricitySparks);
}

void Tesla::StartDamage() { myCollider->SetEnabled(true); }

void Tesla::StopDamage() {
    // Runs the normal exit first, so that no arc is left hanging once the collider is off.
    OnExitDamageArea();
    myCollider->SetEnabled(false);
}

void Tesla::Repair() {
    DamagableArea::Repair();
    StartDamage();
}

void Tesla::CheckTarget() {
    const Vec3 target = AimPoint();
    // A blocked line wipes the arc and skips the hit. The empty points then make CalculatePoints
    // draw a new arc at once when the line is clear again.
    if (Physics::Linecast(MainHead->Position(), target, layerMask)) return lineRenderer->points.clear();
    CalculatePoints(target);
    HitWhenDue();
}

void Tesla::CalculatePoints(Vec3 target) {
    timer += Time::Delta();
    if (timer <= timerTimeOut && !lineRenderer->points.empty()) return;
    timer = 0;
    lineRenderer->sprite = ElecticTextures[random.Range(0, static_cast<int>(ElecticTextures.size()))];
    SetPoints(target);
    // The jitter grows with the distance: at 8 units it is 8 / 5 / 10, or 0.16 either way on each
    // axis.
    SetRandomness(glm::distance(MainHead->Position(), target) / pointsCount / 10);
}

void Tesla::SetPoints(Vec3 target) {
    lineRenderer->points.clear();
    for (int i = 0; i < pointsCount; ++i)
        lineRenderer->points.push_back(Lerp(MainHead->Position(), target, static_cast<float>(i) / (pointsCount - 1)));
}

void Tesla::SetRandomness(float randomness) {
    // The first and last points are left alone, so the arc stays fixed to the head and the target.
    for (int i = 1; i < pointsCount - 1; ++i) {
        for (int axis = 0; axis < 3; ++axis) lineRenderer->points[i][axis] += random.Range(-randomness, randomness);
    }
}

}  // namespace zorvers
