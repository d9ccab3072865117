/*
 * Acts out recorded frames on a hero's model. ProcessReplay merges each frame into the state so
 * far and derives a target position, a facing and an animation from it, and the two update methods
 * ease the object towards them between frames. Init has to run before the first frame, as it gives
 * the merge its starting values. The position stays untouched until StartWork ends the entrance,
 * while the rotation is eased from the start.
 */
#include "run/replay/replay_player_base.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "run/character_handler.h"
#include "run/player_health_manager.h"

namespace zorvers {

namespace {

/// The share of the remaining way, and of the remaining turn, made up in a second.
constexpr float kCatchUp = 10;

/// Each recorded tag has the trigger of its name.
constexpr std::pair<std::string_view, ReplayPlayerState> kStatesByTag[] = {{"Movement", ReplayPlayerState::Movement},
                                                                           {"Idle", ReplayPlayerState::Idle},
                                                                           {"Airborne", ReplayPlayerState::Jump},
                                                                           {"Wall", ReplayPlayerState::Wall},
                                                                           {"Chain", ReplayPlayerState::Chain},
                                                                           {"Landing", ReplayPlayerState::Landing},
                                                                           {"Hit", ReplayPlayerState::Hit}};

}  // namespace

void ReplayPlayerBase::Init(const Frame& first) {
    lastFrame = {};
    lastFrame.ChangeDeltaValues(first);
    // Set after the merge, so that it wins over the direction in the first frame.
    lastFrame.direction = 1;
    playerTargetPosition = {first.posX, first.posY, first.posZ};
    verticalSpeed = 0;
}

void ReplayPlayerBase::StartWork() {
    Log::Info("start");
    // From here on the frames give the position, so the animation must not move the model as well.
    character->ActiveRootMotion(false);
    startTime = Time::Now();
    initialized = true;
}

void ReplayPlayerBase::ProcessReplay(const Frame& frame) {
    // The state before the merge, which ShowState needs for the change in height and for the
    // animation the hero comes from.
    const Frame before = lastFrame;
    lastFrame.ChangeDeltaValues(frame);
    playerTargetPosition = {lastFrame.posX, lastFrame.posY, lastFrame.posZ};
    playerDirection.x = static_cast<float>(lastFrame.direction);
    // Read from the new frame and not from the merged one, since a hit belongs to one frame and
    // must not be counted again.
    if (frame.damagerId != Frame::kUnchanged)
        PlayerHealthManager::instance->ReplayChangeHealth(frame.damagerId, frame.damagerAmount);
    ShowState(before);
}

void ReplayPlayerBase::ShowState(const Frame& before) {
    // A tag that is not in the table leaves the state and the animation as they were.
    for (const auto& [tag, state] : kStatesByTag) {
        if (Animator::Hash(tag) != lastFrame.animatorStateTag) continue;
        // A rise from 2.0 to 2.1 between two frames gives a speed of 2. It stands before the
        // return below, so it is renewed on each airborne frame.
        if (state == ReplayPlayerState::Jump) verticalSpeed = (lastFrame.posY - before.posY) * 20;
        if (state == ReplayPlayerState::Chain) playerDirection.x = 0;
        // Stores the new state and leaves if it was the same, so a trigger is set only on a
        // change.
        if (std::exchange(replayPlayerState, state) == state) return;
        const bool onChain = state == ReplayPlayerState::Hit && before.animatorStateTag == Animator::Hash("Chain");
        return character->GetAnimator().SetTrigger(onChain ? "HitChain" : tag);
    }
}

void ReplayPlayerBase::OnUpdate() {
    ChildUpdate();
    if (!initialized) return;
    const float delta = Time::Delta();
    Owner().SetPosition(Lerp(Owner().Position(), playerTargetPosition, delta * kCatchUp));

    Animator& animator = character->GetAnimator();
    animator.DampFloat("HorizontalSpeed", std::abs(lastFrame.horizontalAxis), 0.1f, delta);
    if (replayPlayerState == ReplayPlayerState::Jump)
        animator.DampFloat("AirborneVerticalSpeed", verticalSpeed, 0.3f, delta);
    if (replayPlayerState != ReplayPlayerState::Chain) return;
    // Climbing input reaches the animator at once, while a stop is eased down to 0.
    if (lastFrame.verticalAxis != 0)
        animator.SetFloat("VerticalSpeed", lastFrame.verticalAxis);
    else
        animator.DampFloat("VerticalSpeed", 0, 0.1f, delta);
}

void ReplayPlayerBase::OnLateUpdate() {
    // A zero vector gives no direction to look in, so a hero on a chain gets the plain rotation
    // instead. The clamp matters for frames longer than 0.1 seconds, where the share would pass 1
    // and the turn would overshoot.
    const Quat look = playerDirection.x == 0 ? Euler(0, 0, 0) : LookRotation(playerDirection);
    Owner().SetRotation(glm::slerp(Owner().Rotation(), look, Clamp01(Time::Delta() * kCatchUp)));
}

}  // namespace zorvers
