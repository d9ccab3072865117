/*
 * Runs the cinema's show as a chain of routines and counts down to the next one. VideoInit checks
 * that a show may run and hands over to PlayVideo; from there the curtain opens, the beam fades in
 * and the pictures loop. VideoFinished breaks the chain, fades picture and beam, closes the
 * curtain and starts the countdown, at whose end OnUpdate asks for another advert. The static
 * entry points work through the shared instance and do nothing without one, and `showing` keeps a
 * running show from being started twice.
 */
#include "castle/cinema.h"

#include "core/data/convertor.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "core/services/time_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace zorvers {

namespace {

/// How long a picture stays before it fades out, and the pause that follows.
constexpr float kPictureSeconds = 5, kBetweenPictures = 2;
/// Per second: the beam's fade-in and fade-out, and the alpha at which the pictures start.
constexpr float kBeamIn = 0.5f, kBeamOut = 0.1f, kBeamShown = 0.8f;

}  // namespace

void Cinema::OnStart() {
    // The screen starts clear, and the slideshow later fades each picture in from there.
    ScreenImage->tint.a = 0;
    if (Ads::IsAdReady(AdsType::Cinema)) VideoInit();
}

std::vector<NamedOperation> Cinema::Operations() {
    return {{"HandleSoundPlay", [this](auto&) { HandleSoundPlay(); }}};
}

Ref<Object> Cinema::CinemaTransform() { return instance ? Ref<Object>{instance->Owner()} : Ref<Object>{}; }

void Cinema::VideoInit() {
    // A player whose road index is still below that of the cinema room gets no show, even when an
    // advert is ready.
    if (!instance || UserData::GetRoadIndex() < Database::instance->RoadMapParameters.CinemaRoomIndex) return;
    Cinema& cinema = *instance;
    // A second advert that turns up while the show runs leaves it running.
    if (cinema.showing) return;
    cinema.showing = true;
    cinema.textures = Database::GetCinemaTextures();
    cinema.PlayVideo(true);
    cinema.myAnimator->SetTrigger("WaitForDataRecieved");
    cinema.SoundPlay(kSwitchOn, false);
}

void Cinema::PlayVideo(bool dataRecieved) {
    if (!dataRecieved) return;
    // Routines of an earlier show, such as a beam still fading out, would otherwise go on changing
    // the same alpha values.
    StopAllRoutines();
    PlayCurtainAnimation(1, false);
    myAnimator->SetTrigger("DataRecieved");
    myAudioSource->Stop();
    index = 0;
}

void Cinema::PlayCurtainAnimation(float speed, bool finished) {
    CurtainAnimation->speed = speed;
    CurtainAnimation->Restart();
    // A closing curtain returns here, before the opening sound and the sequence that would start
    // the projector again.
    if (finished) {
        CurtainAnimation->SetTime(CurtainAnimation->Length());
        return;
    }
    SoundPlay(kCurtainOpens, false);
    StartRoutine(ParticleSequence());
}

void Cinema::SoundPlay(int clip, bool loop) {
    myAudioSource->loop = loop;
    myAudioSource->Play(ProjectorClips.at(static_cast<std::size_t>(clip)));
}

void Cinema::HandleSoundPlay() { SoundPlay(kSwitchOn, myAudioSource->loop); }

// With a curtain of 2 seconds and a spin-up sound of 3, the beam starts at 2, the spin-up sound at
// 2 + 5 = 7 and the running loop at 10.
Routine Cinema::ParticleSequence() {
    const float curtain = CurtainAnimation->Length(), spinUp = ProjectorClips[kSpinUp].Length();
    co_await Seconds(curtain);
    StartRoutine(FadeInParticles());
    co_await Seconds(curtain + spinUp);
    SoundPlay(kSpinUp, false);
    co_await Seconds(spinUp);
    SoundPlay(kRunning, true);
}

Routine Cinema::FadeInParticles() {
    CinemaScreenParticle->Play();
    // At 0.5 per second the beam needs about 1.6 seconds to reach 0.8, and only then do the
    // pictures start.
    for (float alpha = 0;; alpha += kBeamIn * TimeManager::deltaTime) {
        CinemaScreenParticle->tint.a = alpha;
        if (alpha >= kBeamShown) break;
        co_await NextFrame();
    }
    StartRoutine(Slideshow());
}

Routine Cinema::Slideshow() {
    // With no textures the routine ends at once, before a modulo by zero, and the beam shines
    // without pictures.
    while (!textures.empty()) {
        ScreenImage->sprite = textures.at(index % textures.size());
        StartRoutine(FadeScreen(1));
        // The wait includes the one-second fade-in, and the pause below includes the fade-out.
        // Each fade is over before the next begins, and a picture comes round every 7 seconds.
        co_await Seconds(kPictureSeconds);
        StartRoutine(FadeScreen(0));
        co_await Seconds(kBetweenPictures);
        index = (index + 1) % textures.size();
    }
}

Routine Cinema::FadeScreen(float alpha) {
    // The exact comparison ends the loop because MoveTowards lands on the target instead of
    // stepping past it.
    while (ScreenImage->tint.a != alpha) {
        ScreenImage->tint.a = MoveTowards(ScreenImage->tint.a, alpha, TimeManager::deltaTime);
        co_await NextFrame();
    }
}

void Cinema::VideoFinished(int intervalSeconds) {
    if (!instance) return;
    Cinema& cinema = *instance;
    cinema.showing = false;
    cinema.SoundPlay(kSpinDown, false);
    // Must come before the two fades are started, or it would stop them too. It also keeps a
    // pending ParticleSequence from starting the running sound after the end.
    cinema.StopAllRoutines();
    cinema.StartRoutine(cinema.FadeScreen(0));
    cinema.StartRoutine(cinema.FadeOutParticles());
    WaitForCinema(intervalSeconds);
}

Routine Cinema::FadeOutParticles() {
    // From 0.8 at 0.1 per second this takes about 8 seconds, and the curtain closes only
    // afterwards.
    while (CinemaScreenParticle->tint.a > 0) {
        CinemaScreenParticle->tint.a =
            MoveTowards(CinemaScreenParticle->tint.a, 0.f, kBeamOut * TimeManager::deltaTime);
        co_await NextFrame();
    }
    PlayCurtainAnimation(-1, true);
    myAnimator->SetTrigger("Finished");
    SoundPlay(kCurtainCloses, false);
    CinemaScreenParticle->Stop();
}

void Cinema::WaitForCinema(int seconds) {
    if (!instance) return;
    instance->timeLeft = static_cast<float>(seconds);
    instance->waiting = true;
    instance->TimerStuff->SetActive(true);
}

void Cinema::OnUpdate() {
    if (!waiting) return;
    timeLeft -= TimeManager::deltaTime;
    waiting = timeLeft > 0;
    // Rounded up, so 0.4 seconds left still counts as 1, and the text is empty once the time is
    // over.
    TxtTimer->SetText(waiting ? Convertor::SecToString(CeilToInt(timeLeft)) : "");
    if (waiting) return;
    TimerStuff->SetActive(false);
    // The countdown has already been switched off, so when the request returns false nothing more
    // happens here until VideoInit or WaitForCinema is called again.
    if (Ads::RequestAds(AdsType::Cinema)) VideoInit();
}

}  // namespace zorvers
