/*
 * Queues the opening and closing clips in turn, with isOpen keeping either from being queued twice
 * running.
 */
#include "land/traps/door_trap.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"

namespace zorvers {

void DoorTrap::Open() {
    if (isOpen) return;
    anim->Queue("door_trap_open");
    isOpen = true;
}

void DoorTrap::Close() {
    if (!isOpen) return;
    // A repeated Close replaces the one still waiting. Until that has run, isOpen stays true and
    // Open does nothing.
    StopRoutine(closing);
    closing = StartRoutine(CloseSoon());
}

Routine DoorTrap::CloseSoon() {
    co_await NextFrame();
    anim->Queue("door_trap_close");
    isOpen = false;
}

std::vector<NamedOperation> DoorTrap::Operations() {
    return {{"PlaySoundEffect",
             [this](const OperationArgument& sound) { audioSource->Play(AudioClip::Sound(sound.text)); }}};
}

}  // namespace zorvers
