#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class AudioSource;
class LocalizeText;

/// The countdown of a run, which hurts the hero again and again once it is over.
class TimerSystem : public Component {
public:
    static inline Ref<TimerSystem> instance;

    Color NormalColor, WarningColor;

    void StartTimer(int seconds);
    static void StopTimer();
    static int GetTimePassed();
    void RunningTime(bool value) { running = value; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Damage();

    Ref<LocalizeText> txtTimer;
    Ref<AudioSource> aud;
    int totalTime = 0, warningTreshold = 0;
    float timeLeft = 0;
    bool running = false, warningState = false;
    /// The first run of the tutorial teaches before the hero moves: its clock waits for the player's first step.
    bool waitsForFirstMove = false;
    float waitedForFirstMove = 0;
};

}  // namespace zorvers
