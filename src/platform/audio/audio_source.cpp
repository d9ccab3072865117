/*
 * Holds what a source is playing: a start makes a new Playback with a fresh serial, Advance moves
 * it on, and Stop empties it. Enabling and disabling join and leave the Roster, through which the
 * mixer reaches the sources.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/roster.h"

namespace zorvers {

void AudioSource::Play(AudioClip newClip) {
    // Without this, Play() would resume a paused playback of the same clip instead of starting it
    // over.
    Stop();
    clip = newClip;
    Play();
}

void AudioSource::PlayDelayed(float seconds) {
    static std::uint64_t starts = 0;
    if (!IsRunning()) return;
    if (playback.paused && playback.clip == clip && seconds <= 0) return Resume();
    playback = {.clip = clip, .serial = ++starts, .delay = std::max(seconds, 0.f)};
}

void AudioSource::Pause() {
    if (IsPlaying()) playback.paused = true;
}

void AudioSource::Resume() { playback.paused = false; }

std::vector<Ref<AudioSource>> AudioSource::AllActive() {
    std::vector<Ref<AudioSource>> sources;
    for (AudioSource* source : Roster<AudioSource>::Members()) {
        if (source->IsRunning()) sources.emplace_back(source);
    }
    return sources;
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Join(*this);
    // A clone arrives with its original's playback.
    Stop();
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Roster<AudioSource>::Leave(*this);
    Stop();
}

void AudioSource::Advance(float seconds) {
    if (playback.clip != clip) Stop();
    if (!IsPlaying()) return;
    const float waited = std::min(seconds, playback.delay);
    playback.delay -= waited;
    // Only time left after the delay counts: a frame of 0.1 s with 0.04 s still to wait plays 0.06
    // s.
    playback.time += (seconds - waited) * std::max(pitch, 0.f);

    const float length = clip.Length();
    if (playback.time < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot, so loops do not drift: 2.1 s in a clip of 2 s becomes 0.1 s.
        playback.time = std::fmod(playback.time, length);
    } else {
        Stop();
    }
}

}  // namespace zorvers
