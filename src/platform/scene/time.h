#pragma once

#include <cstdint>

namespace zorvers {

/// The frame's clocks, in seconds. "Real" ones ignore the scale.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long, so that a stall does not throw the game forward.
    static constexpr float kLongestFrame = 0.1f;

    static inline float scale = 1;

    /// Inside a fixed step these three tell that step's time.
    static float Delta() { return inFixedStep ? kFixedStep : delta; }
    static float Now() { return static_cast<float>(inFixedStep ? fixedNow : now); }
    static float SinceSceneLoad() { return static_cast<float>((inFixedStep ? fixedNow : now) - sceneLoaded); }

    static float RealDelta() { return realDelta; }
    static float RealNow() { return static_cast<float>(realNow); }
    static std::int64_t FrameCount() { return frameCount; }
    /// How far the frame lies past the last fixed step, from 0 to 1.
    static float FixedStepFraction() { return static_cast<float>((now - fixedNow) / kFixedStep); }
    /// The device's clock: milliseconds since 1970 in UTC.
    static std::int64_t UtcMillis();

private:
    friend class Engine;
    friend class Scenes;
    friend class Scheduler;

    static inline double now = 0, fixedNow = 0, realNow = 0, sceneLoaded = 0;
    static inline float delta = 0, realDelta = 0;
    static inline std::int64_t frameCount = 0;
    static inline bool inFixedStep = false;
};

}  // namespace zorvers
