/*
 * Runs the sound of each frame in two steps. In the Input phase the sources in the Roster move on
 * by real time, and at FrameEnd those that can be heard become a list of AudibleClips for the
 * device. The device may be null from Launch to Shutdown; the sources keep their time regardless.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

/// The share of a source's range within which it keeps its full volume.
constexpr float kFullVolumeShare = 0.3f;

std::unique_ptr<SoundDevice> device;

const EngineTask openDevice{Phase::Launch, [] {
                                if (Engine::IsHeadless()) return;
                                device = SoundDevice::Open();
                                if (!device) Log::Info("There is no sound device; the game runs silently");
                            }};

// Time moves on before the game's code runs, and the device is told after it, so a new sound is heard from its start.
const EngineTask advance{Phase::Input, [] { AudioMixer::Advance(Time::RealDelta()); }};
const EngineTask sound{Phase::FrameEnd, [] {
                           if (device) device->Play(AudioMixer::Audible());
                       }};

const EngineTask closeDevice{Phase::Shutdown, [] { device.reset(); }};

void Place(AudibleClip& audible, const AudioSource& source) {
    if (source.range <= 0 || !AudioListener::current) return;
    const Vec2 offset = source.Owner().Position() - AudioListener::current->Owner().Position();
    // With a range of 10, full volume reaches to 3. At a distance of 6.5 nearness is (10 - 6.5) /
    // (10 - 3) = 0.5, and squaring it leaves a quarter of the gain.
    const float nearness = InverseLerp(source.range, source.range * kFullVolumeShare, glm::length(offset));
    audible.gain *= nearness * nearness;
    audible.pan = Clamp(offset.x / source.range, -1, 1);
}

}  // namespace

std::vector<AudibleClip> AudioMixer::Audible() {
    std::vector<AudibleClip> clips;
    for (const AudioSource* source : Roster<AudioSource>::Members()) {
        const AudioSource::Playback& playback = source->playback;
        // A source skipped here loses its voice on the device but keeps its serial. Its time runs
        // on while it is muted, so once audible again it joins at the point it has reached, not at
        // the beginning.
        if (!source->IsRunning() || !source->IsPlaying() || source->mute || source->pitch <= 0 || playback.delay > 0)
            continue;
        AudibleClip audible{playback.serial, playback.clip, playback.time, Clamp01(source->volume), source->pitch, 0,
                            source->loop};
        Place(audible, *source);
        if (audible.gain > 0) clips.push_back(audible);
    }
    return clips;
}

void AudioMixer::Advance(float seconds) {
    for (AudioSource* source : Roster<AudioSource>::Members()) source->Advance(seconds);
}

}  // namespace zorvers
