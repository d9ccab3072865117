#pragma once

#include "platform/base/math.h"

namespace zorvers {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// Excludes `end`; an empty range gives `low`.
    int Range(int low, int end) {
        return end <= low ? low : static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{end} - low)));
    }
    Vec3 InsideUnitSphere() {
        for (;;) {
            const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
            if (glm::dot(point, point) <= 1) return point;
        }
    }

private:
    std::uint64_t Next() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    std::uint64_t state;
};

/// The game's generator, seeded at launch. Mere decoration uses a stream of its own, so that it cannot change a run.
inline RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace zorvers
