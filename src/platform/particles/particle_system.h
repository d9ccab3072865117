#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/random.h"
#include "platform/render/renderer.h"

namespace zorvers {

struct Emitter;
struct ParticleEffect;

/// Plays an effect of assets/particles at its object, and at that object's scale.
/// Play, Stop, Clear and IsAlive take in the systems of the objects under it.
class ParticleSystem : public Renderer {
public:
    /// Throws AssetError for an unknown effect.
    explicit ParticleSystem(std::string_view effectName, bool playOnEnable = false);

    bool playOnEnable;
    bool loop;
    /// Whether particles move along with the object instead of staying behind. Inside a canvas they always do.
    bool localSpace;
    /// Takes the place of the effect's colours for new particles.
    std::optional<Color> startColor;
    /// Multiplies how many particles come each second.
    float rateScale = 1;
    /// Runs on while the game is paused.
    bool realTime = false;
    bool destroyObjectWhenDone = false;
    int order = 0;

    /// Starts a one-shot effect anew; a looping one that plays already goes on.
    void Play();
    /// The particles that exist live out their time.
    void Stop();
    void Clear();
    bool IsPlaying() const { return playing && IsRunning(); }
    /// Whether it is still emitting or still has particles.
    bool IsAlive() const;
    float Duration() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// The engine calls this once a frame.
    void Advance(float seconds);
    void Submit(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Only its birth is stored: where it is now is worked out when it is drawn, which a headless game never does.
    struct Particle {
        const Emitter* emitter;
        float age, life, size, angle, spin;
        /// The object's scale at the time, for one that lives in world space.
        float scale;
        Vec3 origin, velocity;
        Color first, last;
    };

    void Start();
    void EmitBetween(float from, float to);
    void Emit(const Emitter& emitter, float age);
    bool MovesWithObject() const { return localSpace || IsInPaintedTree(); }

    const ParticleEffect* effect;
    RandomStream random;
    std::vector<Particle> particles;
    float time = 0;
    bool playing = false;
};

/// A new child that holds an effect, which waits for Play unless `play` is set.
ParticleSystem& AddParticles(Object& parent, std::string_view effect, Vec3 position = {}, bool play = false);
/// Plays an effect once at a point of the world, on an object that then destroys itself.
ParticleSystem& SpawnParticles(std::string_view effect, Vec3 position, float scale = 1);

}  // namespace zorvers
