/*
 * Switches a suction column on and off with a repeating call. Each time it turns on,
 * SuctionCheckRay fits the trigger box and the particles to the free height above the mouth and
 * draws in the lowest balloon. While it is on, the trigger reports the hero, and SuckPlayer moves
 * them to the mouth over several frames. The flags suctionWorking, playerEnterd and pulling tie
 * the timer, the trigger and the routines together.
 */
#include "land/traps/suction.h"

#include "core/data/database.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "run/player_controller.h"
#include "run/player_manager.h"

namespace zorvers {

namespace {

bool IsBalloon(const Object& object) { return object.ChildCount() > 0 && object.Child(0).name == "BallonTNT"; }

}  // namespace

void Suction::OnCreate() {
    myCollider = Owner().Get<BoxCollider>();
    audioSource = Owner().Get<AudioSource>();
    defaultColliderSize = myCollider->Size();
    // The column starts closed to match suctionWorking, which is false until the first call flips
    // it after startSuction seconds.
    myCollider->SetEnabled(false);
}

void Suction::OnStart() {
    CallEvery("SuctionWorking", startSuction, suctionWorkTime, [this] { SuctionWorking(); });
}

void Suction::SuctionWorking() {
    suctionWorking = !suctionWorking;
    myCollider->SetEnabled(suctionWorking);
    if (suctionWorking) {
        SuctionCheckRay();
        audioSource->Play();
        SuctionWorkingParticle->Play();
        return;
    }
    audioSource->Stop();
    SuctionWorkingParticle->Stop();
    // The exchange stands first so that the flag is cleared at the end of every working phase. The
    // balloon goes back only after a phase that did not catch the hero.
    if (!std::exchange(playerEnterd, false) && balloonTransform) MoveBalloon(balloonLastPosition);
}

void Suction::SuctionCheckRay() {
    constexpr float kReach = 10;
    const Vec3 mouth = Owner().Position();
    const auto ceiling = Physics::Raycast({mouth, kUp}, kReach, RayLayerMask);
    // Without a ceiling the column keeps its default height, while the search for a balloon still
    // covers the full reach.
    float height = ceiling ? ceiling->distance : defaultColliderSize.y;

    if (const Ref<Collider> balloon = LowestBalloon(ceiling ? height : kReach)) {
        const Bounds bounds = balloon->WorldBounds();
        // One that is down at the mouth already leaves the column as it is.
        if (bounds.min.y - mouth.y > 1) height = bounds.min.y - mouth.y;
        // The resting place is stored only when the balloon is first found. On a later turn it may
        // already be down at the mouth, and that place must not replace the real one.
        if (!balloonTransform) {
            balloonTransform = balloon->Owner();
            balloonLastPosition = balloonTransform->LocalPosition();
        }
        // The balloon's centre is aimed half its height above the mouth, so that its underside
        // ends at the mouth. The point is converted because the routine moves it in its parent's
        // space.
        MoveBalloon(balloonTransform->Parent()->ToLocal(mouth + kUp * bounds.Extents().y));
    }
    myCollider->SetSize({defaultColliderSize.x, height, defaultColliderSize.z});
    // A box grows both ways from its centre, so a height of 6 needs a centre at 3 to keep its foot
    // at the mouth.
    myCollider->SetCenter(kUp * (height / 2));
    SuctionWorkingParticle->Owner().SetLocalScale(height / defaultColliderSize.y);
}

Ref<Collider> Suction::LowestBalloon(float reach) const {
    Ref<Collider> lowest;
    // The box is raised by its own half height, so a reach of 10 covers 0 to 10 above the mouth.
    const Vec3 halfSize{0.05f, reach / 2, 0.05f};
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(Owner().Position() + kUp * halfSize.y, halfSize, MaskOf(kDefaultLayer))) {
        const Object& object = collider->Owner();
        if (IsBalloon(object) && (!lowest || object.Position().y < lowest->Owner().Position().y)) lowest = collider;
    }
    return lowest;
}

void Suction::MoveBalloon(Vec3 to) { StartRoutine(SuckBalloon(balloonTransform->LocalPosition(), to)); }

Routine Suction::SuckBalloon(Vec3 from, Vec3 to) {
    constexpr float kSeconds = 2;
    // The balloon may vanish during the move, so it is checked again before each step.
    for (float elapsed = 0; elapsed < kSeconds && balloonTransform;) {
        elapsed += Time::Delta();
        balloonTransform->SetLocalPosition(Lerp(from, to, elapsed / kSeconds));
        co_await NextFrame();
    }
}

void Suction::OnTriggerStay(Collider& other) {
    if (other.Owner().Get<PlayerController>() && Database::PlayerMode != PlayerMode::Replay) SuctionState();
}

void Suction::SuctionState() {
    const PlayerState state = PlayerController::instance->playerState.currentState;
    if (!suctionWorking || (state != PlayerState::Ground && state != PlayerState::Air)) return;
    playerEnterd = true;
    // The trigger reports the hero again and again, and pulling keeps a second routine from
    // starting beside the first.
    if (!pulling) StartRoutine(SuckPlayer());
}

Routine Suction::SuckPlayer() {
    constexpr float kSeconds = 0.5f;
    pulling = true;
    // A dead hero is let go, or the pull would undo its return to the gate.
    for (float elapsed = 0; elapsed < kSeconds && PlayerManager::CurrentSituation != PlayerSituation::Dead;) {
        elapsed += Time::Delta();
        Object& hero = PlayerController::instance->Owner();
        hero.SetPosition(Lerp(hero.Position(), Owner().Position(), elapsed / kSeconds));
        co_await NextFrame();
    }
    pulling = false;
}

}  // namespace zorvers
