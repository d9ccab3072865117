#pragma once

#include "platform/scene/time.h"

namespace zorvers {

/// Counts taps that follow each other closely, by which a player skips an animation.
class QuickTaps {
public:
    /// How many there have been in a row, with this one.
    int Tap() {
        count = Time::Now() - lastAt <= kLongestPause ? count + 1 : 1;
        lastAt = Time::Now();
        return count;
    }

private:
    static constexpr float kLongestPause = 0.2f;

    int count = 0;
    float lastAt = 0;
};

}  // namespace zorvers
