/*
 * Maps a height on the chain to one of its rings and pushes that ring when the hero grabs it or
 * jumps off. The rings are taken to be equally long and to fill the Area collider, whose height is
 * measured once on creation.
 */
#include "land/traps/chain.h"

#include <fmt/format.h>

#include "core/services/audio_manager.h"
#include "land/item_templates.h"
#include "platform/base/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

// The least time between two grab sounds. A jump sounds regardless, but restarts the count.
constexpr float kSoundGap = 0.3f;

const ItemBehaviour chain{"Chain", [](Object& model, int) { model.Add<Chain>(); }};

}  // namespace

void Chain::OnCreate() {
    chainRings = Owner().GetAllInChildren<Body>();
    yBoundSize = Owner().FindDeep("Area")->Get<Collider>()->WorldBounds().Size().y;
    ringSize = yBoundSize / static_cast<float>(chainRings.size());
}

int Chain::GetRingIdx(float y) const {
    const int last = static_cast<int>(chainRings.size()) - 1;
    // With 10 rings of size 1 around y = 0, a height of 4.5 gives 9 - 9 = 0, the top ring, and -5
    // gives 9. At 5 the result is -1, which the clamp turns into 0.
    return Clamp(last - FloorToInt((y - (Owner().Position().y - yBoundSize / 2)) / ringSize), 0, last);
}

Chain::RingTransform Chain::ShowGrabEffect(float y, float moveForce) {
    const int index = GetRingIdx(y);
    Body& ring = *chainRings[index];
    // Holding on to the same ring gives no further push or sound.
    if (index != lastGrabbedRing.index) {
        ring.AddForce(kRight * (Random().Range(0, 2) == 0 ? moveForce : -moveForce));
        if (Time::Now() - lastSoundPlayedTime > kSoundGap) PlayRandomChainSound();
    }
    return lastGrabbedRing = {index, ring.Owner().Position(), ring.Owner().Rotation()};
}

void Chain::AddJumpForce(bool right, float y, float force) {
    chainRings[GetRingIdx(y)]->AddForce(kRight * (right ? force : -force));
    PlayRandomChainSound();
}

// The second ring from the top, so a chain needs at least two.
float Chain::GetMaxYPos() const { return chainRings[1]->Owner().Position().y; }

void Chain::PlayRandomChainSound() {
    AudioManager::PlaySoundSingle(fmt::format("Chain_{}", Random().Range(1, 4)));
    lastSoundPlayedTime = Time::Now();
}

}  // namespace zorvers
