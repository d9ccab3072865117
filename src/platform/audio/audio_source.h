#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Plays one clip at a time. It keeps its own time on the frame clock, so it behaves the same when muted, headless or
/// without a sound device. The time scale does not affect it. Disabling it stops it.
class AudioSource : public Component {
public:
    /// What the next Play starts. Changing it stops what is playing.
    AudioClip clip;
    /// 0 to 1.
    float volume = 1;
    /// Changes the speed as well; 0 holds the clip where it is.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// The distance from the AudioListener at which it has faded to nothing; 0 is heard everywhere.
    float range = 0;

    AudioSource() = default;
    explicit AudioSource(AudioClip clip, float range = 0) : clip(clip), range(range) {}

    /// From the start, or from where it was paused.
    void Play() { PlayDelayed(0); }
    void Play(AudioClip newClip);
    /// It counts as playing during the delay.
    void PlayDelayed(float seconds);
    void Pause();
    /// Does nothing unless it is paused.
    void Resume();
    void Stop() { playback = {}; }

    bool IsPlaying() const { return playback.clip && playback.clip == clip && !playback.paused; }
    /// Seconds into the clip.
    float PlayTime() const { return playback.time; }

    /// Every enabled source on an active object, the kept ones included.
    static std::vector<Ref<AudioSource>> AllActive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;

    struct Playback {
        AudioClip clip;
        /// Tells one start from the next, for the device.
        std::uint64_t serial = 0;
        float delay = 0, time = 0;
        bool paused = false;
    };

    void Advance(float seconds);

    Playback playback;
};

/// Where sources with a range are heard from; usually on the scene's camera. Only x and y count, because the camera
/// stands far in front of everything. Without a listener every source is heard in full.
class AudioListener : public Component {
public:
    static inline Ref<AudioListener> current;

protected:
    void OnEnable() override { current = this; }
};

}  // namespace zorvers
