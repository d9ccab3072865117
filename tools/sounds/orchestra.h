#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "sounds/signal.h"

namespace zorvers {

/// A General MIDI program, or one piece of the drum kit.
struct Instrument {
    int program = 0;
    /// The key that strikes this drum; 0 for a pitched instrument.
    int drumKey = 0;

    static std::optional<Instrument> Named(std::string_view name);
};

struct Note {
    Instrument instrument;
    int key = 60;
    double start = 0;
    double seconds = 0;
    int velocity = 100;
    /// -1 left to 1 right. An instrument stays where its first note puts it.
    float pan = 0;
};

/// The MIDI key of a name such as "C4" (60), "F#3" or "Bb5". Throws for anything else.
int KeyOf(std::string_view name);

/// Plays notes on the sampled instruments of the sound font, in stereo and with time for them to ring out.
Signal Perform(std::span<const Note> notes, bool inHall);

}  // namespace zorvers
