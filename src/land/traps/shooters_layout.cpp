/*
 * Turns plain models into shooting traps and builds the projectiles they fire. The registrations
 * at the end tie each trap's name to a Fit function, which calls AddShooter for the common parts
 * and then adds its own clips, head or zone. A shooter keeps its projectile only as a template
 * path, under the same prefix that BuildProjectile is registered for, so the names passed to
 * AddShooter must stand in the projectile table.
 */
#include <algorithm>
#include "land/item_templates.h"
#include "land/traps/cannon.h"
#include "land/traps/catapult.h"
#include "land/traps/golf.h"
#include "land/traps/smart_zoobin.h"
#include "land/traps/trap_fittings.h"
#include "land/traps/under_platform_shooter.h"
#include "land/traps/zoobin.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/body.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"

namespace zorvers {

namespace {

struct Projectile {
    std::string_view name;
    float radius;
    bool falls;
    std::string_view trail;
    TrapEffect impact;
};

constexpr std::string_view kProjectilePath = "Prefabs/Projectile/";
constexpr Projectile kProjectiles[] = {
    {"GolfBall", 0.25f, true, "BallTrail", {"ShotPuff", "Pop"}},
    {"Rock", 0.4f, true, "FireTrail", {"Debris", "Smash"}},
    {"CannonBall", 0.35f, true, "SmokeTrail", {"Debris", "Impact"}},
    {"Slug", 0.2f, false, "BallTrail", {"Sparks", "Impact"}},
    {"Arrow", 0.18f, false, "BallTrail", {"ShotPuff", "Impact"}},
    {"Dart", 0.18f, false, "MagicTrail", {"Sparks", "Impact"}},
};

// Looks the bare name up in the table, so "Rock" gives a trigger ball of radius 0.4 that falls and
// leaves a FireTrail. A name that is not in the table returns false before anything is added to
// the object.
bool BuildProjectile(Object& object, std::string_view name) {
    const auto kind = std::ranges::find(kProjectiles, name, &Projectile::name);
    if (kind == std::end(kProjectiles)) return false;
    LoadModelInto(object, std::string{"Items/Projectiles:"}.append(name));
    AddParticles(object, kind->trail, {}, true);
    AddTriggerBall(object, {}, kind->radius);
    object.Add<Body>().lockRotation = true;
    auto& bullet = object.Add<Bullet>();
    bullet.useGravity = kind->falls;
    bullet.bulletParticle = kind->impact;
    return true;
}

template <class T>
T& AddShooter(Object& model, std::string_view projectile, std::string_view sound, std::string_view muzzleEffect) {
    T& shooter = AddTrap<T>(model);
    shooter.bullet = std::string{kProjectilePath}.append(projectile);
    shooter.bulletRespawnPoint = NodeOf(model, "Muzzle");
    // Only the particles are set here. The effect stays silent, because the shot's sound comes
    // from the source added below, which FireForward plays itself.
    shooter.shootingParticle = {muzzleEffect};
    // The source goes on the model itself, since Shooter::OnCreate looks for it on the trap's own
    // object.
    AddTrapSound(model, sound);
    return shooter;
}

/// The turrets cannot turn round, so their zone lies to their left.
Collider& AddZone(Object& model, std::string tag, float nearest, Vec2 size, float centerY) {
    // The box is placed by its centre, so half its width is added to the gap. For the cannon, -2.5
    // - 12 / 2 gives -8.5, and the zone runs from -14.5 to -2.5.
    return AddTriggerBox(model.AddChild("Zone"), std::move(tag), size, {-nearest - size.x / 2, centerY});
}

void FitGolf(Object& model, int) {
    AddShooter<Golf>(model, "GolfBall", "GolfHit", "ShotPuff");
    AddTrapClips(model, "Golf", false);
}

void FitCatapult(Object& model, int) {
    auto& catapult = AddShooter<Catapult>(model, "Rock", "CatapultThrow", {});
    catapult.bulletPosition = catapult.bulletRespawnPoint;
    // It stands in for the real rock on cards.
    NodeOf(model, "ShownRock").SetActive(false);
    AddTrapClips(model, "Catapult", false);
}

void FitHangingGun(Object& model, int) {
    AddShooter<UnderPlatformShooter>(model, "Slug", "GunShot", "MuzzleFlash");
    // The clip does not play at once, because RhythmicShooter starts it when the trap may work.
    AddTrapClips(model, "UnderPlatformShooter", false);
}

void FitCannon(Object& model, int) {
    auto& cannon = AddShooter<Cannon>(model, "CannonBall", "CannonShot", "CannonSmoke");
    cannon.mainHead = NodeOf(model, "Head");
    cannon.ZoneCollider = AddZone(model, "CannonZone", 2.5f, {12, 8}, 1);
    AddTrapClips(model, "Cannon", false);
}

void FitZoobin(Object& model, int) {
    AddShooter<Zoobin>(model, "Arrow", "ArrowShot", "ShotPuff").headRotator = NodeOf(model, "Head");
    AddTrapClips(model, "Zoobin", false);
}

void FitSmartZoobin(Object& model, int) {
    auto& turret = AddShooter<SmartZoobin>(model, "Dart", "Laser", "MuzzleFlash");
    turret.bulletSpeed = 13;
    turret.mainHead = NodeOf(model, "Head");
    turret.ZoneCollider = AddZone(model, "SmartZoobinZone", 2, {10, 9}, 2);
    // This turret gets an Animator in place of trap clips, so its shootingAnimation finds no clip
    // player and must not be used.
    turret.ZoobinAnimator = model.Add<Animator>("Traps/SmartZoobin");
    // AddTrap has already put the BrokenLook on the model, so this line has to come after
    // AddShooter.
    model.Get<BrokenLook>()->idling.push_back(turret.ZoobinAnimator);
}

const TemplateFamily projectiles{std::string{kProjectilePath}, BuildProjectile};
const ItemBehaviour golf{"Golf", FitGolf}, catapult{"Catapult", FitCatapult}, cannon{"Cannon", FitCannon};
const ItemBehaviour hangingGun{"UnderPlatformShooter", FitHangingGun};
const ItemBehaviour zoobin{"Zoobin", FitZoobin}, smartZoobin{"SmartZoobin", FitSmartZoobin};

}  // namespace

}  // namespace zorvers
