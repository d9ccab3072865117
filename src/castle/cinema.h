#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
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
    /// The room that holds the show, or nothing outside the castle.
    static Ref<Object> CinemaTransform();

    /// Opens the curtain and starts the projector once the advert is known to be there.
    void PlayVideo(bool dataRecieved);
    /// Plays the curtain at `speed`; a finished show runs it from its end, so that -1 closes it.
    void PlayCurtainAnimation(float speed, bool finished);
    void SoundPlay(int clip, bool loop);
    /// The switch of the projector, for the room's animations to call.
    void HandleSoundPlay();

    std::size_t index = 0;
    std::vector<Sprite> textures;
    bool waiting = false;
    float timeLeft = 0;

    std::vector<NamedOperation> Operations() override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    Routine ParticleSequence();
    Routine FadeInParticles();
    Routine Slideshow();
    Routine FadeScreen(float alpha);
    Routine FadeOutParticles();

    bool showing = false;
};

}  // namespace zorvers
