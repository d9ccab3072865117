#pragma once

#include <algorithm>

#include "platform/scene/object.h"

namespace zorvers {

class Animator;
class AudioSource;
class ParticleSystem;
class Room;
class LocalizeText;

/// The key maker, who also shows and runs the boost of the key production.
class Credo : public Component {
public:
    static inline Ref<Credo> instance;

    Ref<AudioSource> DeviceAudio, audioSource;
    Ref<ParticleSystem> DeviceParticle;
    Ref<Animator> myAnimator;
    Ref<Object> BoostStuff;
    /// Shaped, since a boost may last days, and the word for them is in the player's language.
    Ref<LocalizeText> TxtBoostTime;

    static void StoreChestRoom(Ref<Room> room) { instance->chestRoom = room; }

    void StartWorking();
    void WorkIsDone();
    void SetDevice(bool on);
    /// Boosts that overlap double the rate once, until the last one ends.
    void BoostIsAvailable(int remainingSeconds);
    /// How much longer the keys are made at twice the rate.
    double BoostedSeconds() const { return boostTimer ? std::max(boostTimeLeft, 0.0) : 0; }

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void SetBoost(bool on);

    Ref<Room> chestRoom;
    bool boostTimer = false;
    double boostTimeLeft = 0;
};

}  // namespace zorvers
