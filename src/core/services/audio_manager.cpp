/*
 * Plays the game's sounds through a fixed set of audio sources on the manager's object and its
 * children. The static calls go through instance, which OnCreate sets on an object that is kept
 * across scenes. One-shot sounds take turns on a pool, while music, loops, special sounds and the
 * progress hit have a source each. The mute flags are kept in Preferences and put back on the
 * sources: music in OnCreate, the rest after each scene load.
 */
#include "core/services/audio_manager.h"

#include "core/services/time_manager.h"
#include "platform/animation/clip_sounds.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace zorvers {
namespace {

constexpr std::string_view kAudioMuteKey = "IsAudioMute";
constexpr std::string_view kMusicMuteKey = "IsMusicMute";
constexpr float kFadeStep = 0.05f;
constexpr float kFadeStepSeconds = 0.05f;

}  // namespace

void AudioManager::OnCreate() {
    Object& self = Owner();
    self.KeepAcrossScenes();
    instance = this;

    backGroundMusic = self.Get<AudioSource>();
    // The last three children are the dedicated players. With 11 children, 0 to 7 form the pool, 8
    // is the progress hit, 9 the loop and 10 the special player.
    const int pooled = self.ChildCount() - 3;
    for (int i = 0; i < pooled; ++i) singlePlayers.push_back(self.Child(i).Get<AudioSource>());
    progressHitPlayer = self.Child(pooled).Get<AudioSource>();
    loopPlayer = self.Child(pooled + 1).Get<AudioSource>();
    specialPlayer = self.Child(pooled + 2).Get<AudioSource>();

    for (const AudioClip& clip : singleClips) singles.emplace(clip.Name(), clip);
    for (const AudioClip& clip : loopClips) loops.emplace(clip.Name(), clip);

    isAudioMute = Preferences::GetInt(kAudioMuteKey) == 1;
    // Hands over the function, not its present result, so a later change of the setting counts
    // too.
    ClipSounds::muted = IsAudioMute;
    if (Preferences::GetInt(kMusicMuteKey) == 1) SetMusicToMute(true);
}

void AudioManager::OnEnable() {
    // A new scene brings sources that know nothing of the setting, so the mute is applied again
    // after each load.
    Scenes::loaded.Add(this, [this](const std::string&) {
        if (isAudioMute) SetAudioToMute(true);
    });
}

void AudioManager::OnDisable() { Scenes::loaded.Remove(this); }

// An unknown name gives an empty clip, which PlayPooled drops before it takes a player from the
// pool.
AudioClip AudioManager::Named(const ClipsByName& clips, std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    Log::Error("There is no sound \"{}\" in assets/sounds", name);
    return {};
}

// Takes the players in a circle, so the one used longest ago is next and whatever it still plays
// is cut off. With 8 players the ninth sound lands on the first. The pool must hold at least one
// player.
void AudioManager::PlayPooled(AudioClip clip, float volume, float delay) {
    if (!clip) return;
    AudioSource& player = *singlePlayers[singleQueue];
    singleQueue = (singleQueue + 1) % singlePlayers.size();
    player.Stop();
    player.clip = clip;
    player.volume = volume;
    player.PlayDelayed(delay);
}

void AudioManager::PlaySoundSingle(std::string_view player, float delay) {
    if (!instance) return;
    // Withdraws a click asked for by PlayClick, so that one press does not sound twice.
    if (player == "Click") instance->clickWanted = false;
    instance->PlayPooled(Named(instance->singles, player), 1, delay);
}

void AudioManager::PlayClick() {
    if (instance) instance->clickWanted = true;
}

void AudioManager::OnLateUpdate() {
    // Waits for the late update so that the control's action has had its chance to play "Click".
    // PlaySoundSingle clears the flag.
    if (clickWanted) PlaySoundSingle("Click");
}

void AudioManager::PlaySoundSingle(AudioClip sample) {
    if (instance) instance->PlayPooled(sample, 1, 0);
}

void AudioManager::PlaySoundSingleVolume(std::string_view player, float volume) {
    if (instance) instance->PlayPooled(Named(instance->singles, player), volume, 0);
}

void AudioManager::PauseSingle(std::string_view clipName) {
    for (const Ref<AudioSource>& player : GetSinglePlayers()) {
        if (!player->clip) {
            Log::Info("Empty Audio Player");
        } else if (player->clip.Name() == clipName) {
            player->Stop();
        }
    }
}

void AudioManager::SpecialPlayer(std::string_view player) {
    if (instance) instance->specialPlayer->Play(Named(instance->singles, player));
}

void AudioManager::PlayProgressHit() {
    if (instance) instance->progressHitPlayer->Play();
}

std::vector<Ref<AudioSource>> AudioManager::GetSinglePlayers() {
    return instance ? instance->singlePlayers : std::vector<Ref<AudioSource>>{};
}

void AudioManager::PlayLoop(std::string_view player, std::optional<float> volume) {
    if (!instance) return;
    // Gives the player its full volume back first; otherwise the new loop would start at the
    // half-faded level, and the old fade would go on to stop it.
    instance->CancelLoopFade();
    instance->loopPlayer->Play(Named(instance->loops, player));
    if (volume) instance->loopPlayer->volume = *volume;
}

void AudioManager::StopLoop(bool fadeOut) {
    if (!instance) return;
    if (!fadeOut) {
        instance->CancelLoopFade();
        instance->loopPlayer->Stop();
    } else if (!instance->loopVolumeBeforeFade) {
        // Reached just when no fade is under way. A second fade would take the half-faded volume
        // for the original one and restore that at its end.
        instance->loopFade = instance->StartRoutine(instance->FadeLoopOut(instance->loopPlayer->volume));
    }
}

Routine AudioManager::FadeLoopOut(float startVolume) {
    loopVolumeBeforeFade = startVolume;
    while (loopPlayer->volume > 0) {
        // Each step is a share of the starting volume, so the fade lasts about one second from any
        // level. From 0.5, a frame of 0.1 seconds takes off 0.05.
        loopPlayer->volume -= startVolume * TimeManager::deltaTime;
        co_await NextFrame();
    }
    loopPlayer->Stop();
    // The player is silent now, so the volume can go back up for the next PlayLoop that names
    // none.
    loopPlayer->volume = startVolume;
    loopVolumeBeforeFade.reset();
}

void AudioManager::CancelLoopFade() {
    if (!loopVolumeBeforeFade) return;
    StopRoutine(loopFade);
    loopPlayer->volume = *loopVolumeBeforeFade;
    loopVolumeBeforeFade.reset();
}

void AudioManager::SetBackGroundMusic(int musicIndex) {
    if (!instance) return;
    if (musicIndex < 0 || musicIndex >= std::ssize(instance->BGMusics)) {
        Log::Error("There is no music track {}", musicIndex);
        return;
    }
    AudioSource& music = *instance->backGroundMusic;
    const AudioClip track = instance->BGMusics[musicIndex];
    // Asking for the track that is already playing leaves it running instead of starting it over.
    if (!music.IsPlaying() || music.clip != track) music.Play(track);
}

void AudioManager::StopBackGroundMusic() {
    if (instance) instance->backGroundMusic->Stop();
}

void AudioManager::SetVolumeBackGroundMusic(float volume) {
    if (!instance) return;
    instance->StopRoutine(instance->musicFade);
    instance->musicFade = instance->StartRoutine(instance->FadeMusic(Clamp01(volume)));
}

Routine AudioManager::FadeMusic(float target) {
    // The direction is settled before the first step, so a step that lands beyond the target ends
    // the fade instead of turning it back. Going from 0.2 to 0.4 takes about four steps, or 0.2
    // seconds.
    const bool upward = target > backGroundMusic->volume;
    while (upward ? backGroundMusic->volume < target : backGroundMusic->volume > target) {
        backGroundMusic->volume = Clamp01(backGroundMusic->volume + (upward ? kFadeStep : -kFadeStep));
        co_await Seconds(kFadeStepSeconds);
    }
}

void AudioManager::PauseAll() {
    if (!instance) return;
    for (const Ref<AudioSource>& source : AudioSource::AllActive()) {
        // Sources that were not playing stay off the list, so UnpauseAll does not start them.
        if (!source->IsPlaying()) continue;
        source->Pause();
        instance->playingAuds.push_back(source);
    }
}

void AudioManager::UnpauseAll() {
    if (!instance) return;
    for (const Ref<AudioSource>& source : instance->playingAuds) {
        // A source may have been destroyed since it was paused.
        if (source) source->Resume();
    }
    instance->playingAuds.clear();
}

void AudioManager::SetAudioToMute(bool state) {
    if (!instance) return;
    for (const Ref<AudioSource>& source : AudioSource::AllActive()) source->mute = state;
    // The loop above also reached the music source. Without this line, turning the sounds on would
    // turn muted music on as well.
    instance->backGroundMusic->mute = instance->isMusicMute;
    instance->isAudioMute = state;
    Preferences::SetInt(kAudioMuteKey, state);
}

void AudioManager::SetMusicToMute(bool state) {
    if (!instance) return;
    instance->backGroundMusic->mute = state;
    instance->isMusicMute = state;
    Preferences::SetInt(kMusicMuteKey, state);
}

bool AudioManager::IsAudioMute() { return instance && instance->isAudioMute; }

bool AudioManager::IsMusicMute() { return instance && instance->isMusicMute; }

}  // namespace zorvers
