#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace zorvers {

/// One kind of particle within an effect. A Vec2 is a range from which each particle draws its own value.
struct Emitter {
    Sprite sprite;
    int burst = 0;
    /// For each second.
    float rate = 0;
    float delay = 0;
    Vec2 life{0.6f}, speed{0}, size{0.5f};
    /// Degrees, and degrees a second in either direction.
    Vec2 angle{0}, spin{0};
    Vec3 at, area;
    Vec3 direction{0, 1, 0};
    /// Degrees off `direction`, in the x-y plane; 180 is all round.
    float spread = 180;
    /// How far along their way the particles start.
    float radius = 0;
    float gravity = 0, drag = 0;
    /// Factors spread evenly over a particle's life.
    std::vector<float> grow{1}, fade{1, 1, 1, 0};
    /// Each particle picks one pair: its colour at birth and at death.
    std::vector<std::pair<Color, Color>> colors{{kWhite, kWhite}};
    bool additive = false;
    /// Points the sprite's top the way it moves, and makes it this many times as long. 0 for neither.
    float stretch = 0;
    bool tumbles = false;
};

/// An effect of assets/particles.
struct ParticleEffect {
    /// Null for an unknown name. Throws AssetError when a file is malformed.
    static const ParticleEffect* Find(std::string_view name);
    static std::vector<std::string> AllNames();

    /// For how long it emits, or the period of its bursts when it loops.
    float duration = 0;
    bool loop = false, localSpace = false;
    std::vector<Emitter> emitters;
};

}  // namespace zorvers
