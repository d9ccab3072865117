#pragma once

#include <vector>

#include "platform/audio/sound_device.h"

namespace zorvers {

/// Moves every AudioSource on once a frame, and tells the sound device what they amount to.
class AudioMixer {
public:
    /// What a player would hear now, whether or not there is a device.
    static std::vector<AudibleClip> Audible();
    static void Advance(float seconds);
};

}  // namespace zorvers
