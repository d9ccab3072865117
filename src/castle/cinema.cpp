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

void Cinema::OnStart() {
    ScreenImage->tint.a = 0;
    if (Ads::IsAdReady(AdsType::Cinema)) VideoInit();
}

void Cinema::VideoInit() {
    if (!instance || instance->showing ||
        UserData::GetRoadIndex() < Database::instance->RoadMapParameters.CinemaRoomIndex)
        return;
    Cinema& cinema = *instance;
    cinema.showing = true;
    cinema.StopAllRoutines();
    cinema.PlayCurtainAnimation(1);
    cinema.myAnimator->SetTrigger("DataRecieved");
    cinema.myAnimator->SetTrigger("WaitForDataRecieved");
    cinema.StartRoutine(cinema.StartProjector());
    cinema.StartRoutine(cinema.RunShow());
}

void Cinema::VideoFinished(int intervalSeconds) {
    if (!instance) return;
    Cinema& cinema = *instance;
    cinema.showing = false;
    cinema.SoundPlay(kSpinDown);
    cinema.StopAllRoutines();
    cinema.StartRoutine(cinema.FadeScreen(0));
    cinema.StartRoutine(cinema.EndShow());
    WaitForCinema(intervalSeconds);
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
    TxtTimer->SetText(waiting ? Convertor::SecToString(CeilToInt(timeLeft)) : "");
    if (waiting) return;
    TimerStuff->SetActive(false);
    if (Ads::RequestAds(AdsType::Cinema)) VideoInit();
}

void Cinema::PlayCurtainAnimation(float speed) {
    CurtainAnimation->speed = speed;
    CurtainAnimation->Restart();
}

void Cinema::SoundPlay(Sound sound, bool loop) {
    myAudioSource->loop = loop;
    myAudioSource->Play(ProjectorClips.at(sound));
}

Routine Cinema::StartProjector() {
    const float spinUp = ProjectorClips[kSpinUp].Length();
    SoundPlay(kSwitchOn);
    co_await Seconds(ProjectorClips[kSwitchOn].Length());
    SoundPlay(kCurtainOpens);
    co_await Seconds(2 * CurtainAnimation->Length() + spinUp);
    SoundPlay(kSpinUp);
    co_await Seconds(spinUp);
    SoundPlay(kRunning, true);
}

Routine Cinema::RunShow() {
    co_await Seconds(CurtainAnimation->Length());
    CinemaScreenParticle->Play();
    for (float alpha = 0; alpha < 0.8f; alpha += 0.5f * TimeManager::deltaTime) {
        CinemaScreenParticle->tint.a = alpha;
        co_await NextFrame();
    }
    const std::vector<Sprite>& textures = Database::GetCinemaTextures();
    for (std::size_t index = 0; !textures.empty(); ++index) {
        ScreenImage->sprite = textures[index % textures.size()];
        StartRoutine(FadeScreen(1));
        co_await Seconds(5);
        StartRoutine(FadeScreen(0));
        co_await Seconds(2);
    }
}

Routine Cinema::FadeScreen(float alpha) {
    while (ScreenImage->tint.a != alpha) {
        ScreenImage->tint.a = MoveTowards(ScreenImage->tint.a, alpha, Time::Delta());
        co_await NextFrame();
    }
}

Routine Cinema::EndShow() {
    while (CinemaScreenParticle->tint.a > 0) {
        CinemaScreenParticle->tint.a = MoveTowards(CinemaScreenParticle->tint.a, 0.f, 0.1f * Time::Delta());
        co_await NextFrame();
    }
    PlayCurtainAnimation(-1);
    myAnimator->SetTrigger("Finished");
    SoundPlay(kCurtainCloses);
    CinemaScreenParticle->Stop();
}

}  // namespace zorvers
