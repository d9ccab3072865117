#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"

namespace zorvers {

/// One playback that should be heard now.
struct AudibleClip {
    /// The same in every frame of the playback.
    std::uint64_t serial = 0;
    AudioClip clip;
    /// Where to begin if it is not sounding yet.
    float time = 0;
    float gain = 1, pitch = 1;
    /// -1 left to 1 right.
    float pan = 0;
    bool loop = false;
};

/// The loudspeakers.
class SoundDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<SoundDevice> Open();
    virtual ~SoundDevice() = default;

    /// Makes exactly these sound.
    virtual void Play(std::span<const AudibleClip> clips) = 0;
};

}  // namespace zorvers
