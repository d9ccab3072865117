/*
 * Switches the key maker between working and done, and runs the boost timer. BoostIsAvailable
 * starts or extends the boost, OnUpdate counts it down, and SetBoost applies or undoes its effects
 * on the chest room's rate and the animation. StoreChestRoom must have been called before a boost
 * begins.
 */
#include "castle/credo.h"

#include "castle/room.h"
#include "core/data/convertor.h"
#include "core/services/time_manager.h"
#include "core/ui/localize_text.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"

namespace zorvers {

void Credo::StartWorking() { myAnimator->SetTrigger("Work"); }

void Credo::WorkIsDone() {
    // Clears a work trigger not yet consumed, which could otherwise set the animation working
    // again after it is done.
    myAnimator->ResetTrigger("Work");
    myAnimator->SetTrigger("Done");
    SetDevice(false);
}

void Credo::SetDevice(bool on) {
    if (on) {
        DeviceParticle->Play();
        DeviceAudio->Play();
    } else {
        DeviceParticle->Stop();
        DeviceAudio->Stop();
        audioSource->PlayDelayed(0.5f);
    }
}

void Credo::BoostIsAvailable(int remainingSeconds) {
    // The longer time wins and times are not added: with 300 seconds left, a boost of 120 changes
    // nothing.
    boostTimeLeft = std::max(boostTimeLeft, static_cast<double>(remainingSeconds));
    if (!boostTimer) SetBoost(true);
}

void Credo::SetBoost(bool on) {
    boostTimer = on;
    BoostStuff->SetActive(on);
    TxtBoostTime->SetTheText("");
    // Doubling and halving must alternate. The check of `boostTimer` in BoostIsAvailable sees to
    // that; a second doubling would leave the rate at four times its value.
    chestRoom->productionRate *= on ? 2 : 0.5f;
    myAnimator->speed = on ? 2 : 1;
}

void Credo::OnUpdate() {
    if (!boostTimer) return;
    boostTimeLeft -= TimeManager::deltaTime;
    if (boostTimeLeft <= 0) return SetBoost(false);
    TxtBoostTime->SetTheText(Convertor::SecToString(CeilToInt(boostTimeLeft)));
}

}  // namespace zorvers
