#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"

namespace zorvers {

class Animator;
class AudioSource;
class ClipPlayer;
class ParticleSystem;
class SpriteRenderer;
class Text;

/// The cinema room's show, which runs while an advert is ready, and the countdown to the next one.
class Cinema : public Component {
public:
    /// Positions in `ProjectorClips`.
    enum Sound { kSpinUp, kRunning, kSpinDown, kCurtainOpens, kSwitchOn, kCurtainCloses };

    static inline Ref<Cinema> instance;

    Ref<ParticleSystem> CinemaScreenParticle;
    Ref<ClipPlayer> CurtainAnimation;
    std::vector<AudioClip> ProjectorClips;
    Ref<SpriteRenderer> ScreenImage;
    Ref<Object> TimerStuff;
    Ref<Text> TxtTimer;
    Ref<AudioSource> myAudioSource;
    Ref<Animator> myAnimator;

    static void VideoInit();
    static void VideoFinished(int intervalSeconds);
    static void WaitForCinema(int seconds);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void PlayCurtainAnimation(float speed);
    void SoundPlay(Sound sound, bool loop = false);
    Routine StartProjector();
    Routine RunShow();
    Routine FadeScreen(float alpha);
    Routine EndShow();

    bool showing = false, waiting = false;
    float timeLeft = 0;
};

}  // namespace zorvers
