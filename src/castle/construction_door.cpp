/*
 * Drives the door of a locked room through its clips. Close puts the door in its shut pose and
 * starts the gear; Open stops the gear, plays the opening and the destroy clip in turn and then
 * destroys the object, so the door must not be used after that.
 */
#include "castle/construction_door.h"

#include "core/services/audio_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/particles/particle_system.h"

namespace zorvers {

namespace {

void MoveToX(const std::vector<Ref<Object>>& handles, float x) {
    for (const Ref<Object>& handle : handles) handle->SetPosition({x, handle->Position().y, handle->Position().z});
}

}  // namespace

void ConstructionDoor::Init(float leftBound, float rightBound) {
    MoveToX(LeftHandles, leftBound);
    MoveToX(RightHandles, rightBound);
}

void ConstructionDoor::Close() {
    myAnim->Play("Door_Open");
    // Jumps to the last frame of the clip, so the door is shut without being seen to move.
    myAnim->SetTime(myAnim->Length("Door_Open"));
    StartGear();
}

void ConstructionDoor::Open() {
    // A repeated call starts the sequence over instead of running two that would each destroy the
    // door.
    StopAllRoutines();
    StartRoutine(OpenAndVanish());
}

void ConstructionDoor::StartGear() {
    myAnim->Play("Door_Rotation");
    magicParticle->Play();
}

void ConstructionDoor::StopGear() {
    myAnim->Stop();
    magicParticle->Stop();
}

Routine ConstructionDoor::OpenAndVanish() {
    StopGear();
    AudioManager::PlaySoundSingle("GateOpen");
    myAnim->speed = -1;
    myAnim->Restart("Door_Open");
    co_await Seconds(myAnim->Length("Door_Open"));
    // The speed belongs to the player, not the clip, so it is put back for the destroy clip to run
    // forwards.
    myAnim->speed = 1;
    myAnim->Restart("Door_Destroy");
    co_await Seconds(myAnim->Length("Door_Destroy"));
    Owner().Destroy();
}

}  // namespace zorvers
