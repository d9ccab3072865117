#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/random.h"
#include "sounds/signal.h"

namespace zorvers {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

std::optional<Wave> WaveNamed(std::string_view name);

/// One synthesised burst. Each list of frequencies is glided through evenly over the burst's length.
struct Tone {
    struct Wobble {
        float hertz = 0;
        float depth = 0;
    };

    Wave wave = Wave::Sine;
    float seconds = 0;
    float attack = 0;
    float hold = 0;
    /// Fades out just as it faded in, so that its two ends can overlap in a loop.
    bool steady = false;
    std::vector<float> pitch;
    std::vector<float> lowPass;
    std::vector<float> highPass;
    std::vector<float> bandPass;
    float resonance = 1;
    /// Its depth is in semitones.
    Wobble vibrato;
    /// Its depth is 0 to 1.
    Wobble tremolo;
    float drive = 0;

    Signal Render(RandomStream& random) const;
};

}  // namespace zorvers
