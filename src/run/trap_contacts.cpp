/*
 * Passes a contact with a trap's trigger on to the component that acts on it, chosen by the
 * trigger's tag alone; other tags are ignored. Entering has a call for each of the seven tags,
 * while leaving has one only for the damage area and the two shooting zones.
 */
#include "run/trap_contacts.h"

#include "land/traps/bear_trap.h"
#include "land/traps/beehive.h"
#include "land/traps/bomb.h"
#include "land/traps/cannon.h"
#include "land/traps/damagable_area.h"
#include "land/traps/enemy.h"
#include "land/traps/smart_zoobin.h"

namespace zorvers {

void EnterTrapTrigger(const Object& trigger) {
    const std::string& tag = trigger.tag;
    if (tag == "Enemy") {
        // The tag stands for the component: the result is used at once, so whatever carries this
        // tag needs an Enemy that GetInParent can find.
        trigger.GetInParent<Enemy>()->HitPlayer();
    } else if (tag == "DamageArea") {
        trigger.Get<DamagableArea>()->OnEnterDamageArea();
    } else if (tag == "Bomb") {
        trigger.Get<Bomb>()->BombActive();
    } else if (tag == "BearTrap") {
        trigger.Get<BearTrap>()->Activate();
    } else if (tag == "Beehive") {
        trigger.Get<Beehive>()->OnEnterArea();
    } else if (tag == "CannonZone") {
        trigger.GetInParent<Cannon>()->StartShooting();
    } else if (tag == "SmartZoobinZone") {
        trigger.GetInParent<SmartZoobin>()->StartShooting();
    }
}

void LeaveTrapTrigger(const Object& trigger) {
    const std::string& tag = trigger.tag;
    if (tag == "DamageArea") {
        trigger.Get<DamagableArea>()->OnExitDamageArea();
    } else if (tag == "CannonZone") {
        trigger.GetInParent<Cannon>()->StopShooting();
    } else if (tag == "SmartZoobinZone") {
        trigger.GetInParent<SmartZoobin>()->StopShooting();
    }
}

}  // namespace zorvers
