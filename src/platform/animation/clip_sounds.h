#pragma once

#include <functional>

namespace zorvers {

/// About the sounds that clips and timelines play without a source of the game's.
struct ClipSounds {
    /// The game's own sound setting. Empty: they are heard.
    static inline std::function<bool()> muted;

    static bool AreMuted() { return muted && muted(); }
};

}  // namespace zorvers
