/*
 * Emits, ages and draws the particles of an effect. Enabled systems sit on a roster that is
 * advanced in the Effects phase: Advance ages and removes particles, then emits those due in the
 * time that has just passed. A particle keeps its starting values and only its age changes; Submit
 * works out position, size and colour from that age. Play, Stop, Clear and IsAlive act on the
 * systems below the owner too, so an effect built from several objects behaves as one.
 */
#include "platform/particles/particle_system.h"

#include <fmt/format.h>

#include "platform/particles/particle_effect.h"
#include "platform/render/draw_list.h"
#include "platform/render/model.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

// The limit is for one system, shared by all its emitters. Emit drops whatever would exceed it.
constexpr std::size_t kMostParticles = 600;

// Start counts this up and seeds the system's random stream with it, so systems started together
// get different seeds.
std::uint64_t systemsStarted = 0;
const ResetAtLaunch statics{systemsStarted};

const EngineTask advance{Phase::Effects, [] {
                             Roster<ParticleSystem>::ForEach([](ParticleSystem& system) {
                                 system.Advance(system.realTime ? Time::RealDelta() : Time::Delta());
                             });
                         }};

void AddToModel(Object& node, const DataLine& line, Object&) {
    line.AllowKeys({"at", "rot", "name", "scale", "color"});
    if (line.args.size() > 1) line.Arg(1).Choice({"play"});
    const std::string name = line.Arg(0).Text();
    // Tested here so that the error names the argument in the model file; the constructor would
    // throw without that place.
    if (!ParticleEffect::Find(name)) line.Arg(0).Fail("there is no such effect");
    ParticleSystem& system = AddParticles(node, name, line.Get("at", Vec3{}), line.Flag("play"));
    system.Owner().name = line.Get("name", name.c_str());
    system.Owner().SetLocalEuler(line.Get("rot", Vec3{}));
    system.Owner().SetLocalScale(line.Get("scale", 1.f));
    if (const auto color = line.Find("color")) system.startColor = Palette{}.Read(*color).top;
}

const ModelKeyword particlesKeyword{"particles", AddToModel};

// The stops are spaced evenly over 0 to 1. For 1, 1, 1, 0 and t = 5/6 the place is 2.5, halfway
// between the last two, which gives 0.5. A single stop is returned for every t, and at t = 1 the
// min keeps the second index in range. The list must not be empty.
float Sample(const std::vector<float>& stops, float t) {
    const float place = Clamp01(t) * (stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - index);
}

// The length of the transformed y axis, which stands for the whole scale only if the scale is
// uniform.
float ScaleOf(const Mat4& world) { return glm::length(world[1]); }

}  // namespace

ParticleSystem::ParticleSystem(std::string_view effectName, bool playOnEnable)
    : playOnEnable(playOnEnable), effect(ParticleEffect::Find(effectName)) {
    if (!effect) throw AssetError{fmt::format("There is no particle effect '{}'", effectName)};
    // Copied from the effect so that one system can differ from it, as SpawnParticles does with
    // loop.
    loop = effect->loop;
    localSpace = effect->localSpace;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Roster<ParticleSystem>::Join(*this);
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Roster<ParticleSystem>::Leave(*this);
    playing = false;
    // Nothing survives being disabled, so enabling again shows no old particles.
    particles.clear();
}

void ParticleSystem::Start() {
    // Playing a running loop again changes nothing, while a one-shot starts over from time 0 and
    // keeps the particles still alive.
    if (playing && loop) return;
    playing = true;
    time = 0;
    random = RandomStream{++systemsStarted};
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) {
        if (system->Owner().ActiveInTree()) system->Start();
    }
}

void ParticleSystem::Stop() {
    // Ends emission only; living particles age out. Clear is the opposite, removing particles
    // while emission goes on.
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->playing = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsAlive() const {
    // Playing counts even without particles, since an emitter may still be waiting out its delay.
    return std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->playing || !system->particles.empty(); });
}

float ParticleSystem::Duration() const { return effect->duration; }

void ParticleSystem::Advance(float seconds) {
    // Ageing comes before emission because new particles are given their age at birth and would
    // otherwise age twice in this step.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (playing && seconds > 0) {
        const float from = std::exchange(time, time + seconds);
        // A one-shot's window is cut off at Duration, while a loop's time runs on and its bursts
        // repeat with that period.
        EmitBetween(from, loop ? time : std::min(time, Duration()));
        playing = loop || time < Duration();
    }
    // Waits for the systems below the owner as well. Nothing may touch this system after the call.
    if (destroyObjectWhenDone && !playing && !IsAlive()) Owner().Destroy();
}

void ParticleSystem::EmitBetween(float from, float to) {
    for (const Emitter& emitter : effect->emitters) {
        // Of the moments delay, delay + period and so on, how many lie before `end`.
        const auto before = [&](float end, float frequency) {
            // Windows include their start and exclude their end, so neighbouring ones neither
            // repeat nor miss a moment. At a rate of 10 without delay, 0.25 to 0.45 counts 3 and
            // 5, so particles 3 and 4 are emitted, for 0.3 and 0.4.
            return std::max(CeilToInt((end - emitter.delay) * frequency), 0);
        };
        // With a duration of 2 and a delay of 0.5 a loop bursts at 0.5, 2.5 and 4.5. A one-shot's
        // time ends at Duration, so it bursts at most once, and not at all if the delay is as long
        // as that.
        const int bursts = before(to, 1 / Duration()) - before(from, 1 / Duration());
        for (int i = 0; i < bursts * emitter.burst; ++i) Emit(emitter, 0);
        const float rate = emitter.rate * rateScale;
        // The age is the time since the particle's exact moment, which spreads a long step's
        // particles along their way instead of bunching them. At a rate of 0 both counts are 0 and
        // the division is never reached.
        for (int i = before(from, rate); i < before(to, rate); ++i) Emit(emitter, to - emitter.delay - i / rate);
    }
}

void ParticleSystem::Emit(const Emitter& emitter, float age) {
    if (particles.size() >= kMostParticles) return;
    const auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };
    // The draws happen in a fixed order, so adding one or moving it changes every later particle
    // of the same seed.
    const Vec3 way = AngleAxis(pick({-emitter.spread, emitter.spread}), kForward) * emitter.direction;
    const Vec3 scatter{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    const auto [first, last] = emitter.colors[random.Range(0, static_cast<int>(emitter.colors.size()))];
    // The sign of spin is drawn separately, so a range of speeds turns either way. A startColor
    // replaces both ends, leaving no colour change over the life.
    Particle particle{.emitter = &emitter,
                      .age = age,
                      .life = pick(emitter.life),
                      .size = pick(emitter.size),
                      .angle = pick(emitter.angle),
                      .spin = pick(emitter.spin) * Sign(pick({-1, 1})),
                      .scale = 1,
                      .origin = emitter.at + scatter * emitter.area + way * emitter.radius,
                      .velocity = way * pick(emitter.speed),
                      .first = startColor.value_or(first),
                      .last = startColor.value_or(last)};
    // These particles stay behind when the object moves, so they are put into world space at
    // birth. The 1 applies the object's translation to the origin; the 0 keeps it out of the
    // velocity.
    if (!MovesWithObject()) {
        const Mat4& world = Owner().WorldMatrix();
        particle.scale = ScaleOf(world);
        particle.origin = world * Vec4{particle.origin, 1};
        particle.velocity = world * Vec4{particle.velocity, 0};
    }
    particles.push_back(particle);
}

void ParticleSystem::Submit(DrawList& list) const {
    if (particles.empty()) return;
    const Mat4 space = MovesWithObject() ? Owner().WorldMatrix() : Mat4{1};
    const View& view = list.view;
    // Each emitter has its own sprite and blending and so its own batch, for which the shared
    // particle list is filtered.
    for (const Emitter& emitter : effect->emitters) {
        list.Begin({&emitter.sprite.Pixels(), Owner().Position(), emitter.additive, order});
        // The longer side becomes 1, so a particle's size means its longer side: a 64 by 32 sprite
        // gives 1 and 0.5.
        const Vec2 proportions = emitter.sprite.Size() / std::max(emitter.sprite.Size().x, emitter.sprite.Size().y);
        for (const Particle& particle : particles) {
            if (particle.emitter != &emitter) continue;
            // One of the two scales is 1: the particle's own if it moves with the object, that of
            // space otherwise.
            const float age = particle.age, t = age / particle.life, scale = particle.scale * ScaleOf(space);
            const float kept = std::exp(-emitter.drag * age);
            // With drag the speed decays exponentially, and travel and fall are its exact
            // integrals, so the path does not depend on the frame rate. Drag 2 at age 1 gives a
            // travel of about 0.43 and a fall of about 0.28. Without drag they are age and half
            // its square, and the division by 0 is avoided.
            const float travel = emitter.drag > 0 ? (1 - kept) / emitter.drag : age;
            const float fall = emitter.drag > 0 ? (age - travel) / emitter.drag : age * age / 2;
            // Gravity pulls down in the world however the object is turned, so it is added after
            // the transform and has to be scaled by hand.
            const Vec3 pull = -kUp * emitter.gravity * scale;
            const Vec3 center = Vec3{space * Vec4{particle.origin + particle.velocity * travel, 1}} + pull * fall;

            Vec2 half = proportions * (particle.size * Sample(emitter.grow, t) * scale / 2);
            float angle = Radians(particle.angle + particle.spin * age);
            if (emitter.stretch > 0) {
                const Vec3 motion = Vec3{space * Vec4{particle.velocity * kept, 0}} + pull * travel;
                // Replaces the drawn angle and spin. Motion to the view's right gives -90 degrees,
                // which turns the quad's up axis to the right.
                angle = std::atan2(-glm::dot(motion, view.right), glm::dot(motion, view.up));
                half.y *= emitter.stretch;
            }
            // The width shrinks to nothing at 45 degrees and is mirrored at 90, so the flat sprite
            // seems to flip over as it turns.
            if (emitter.tumbles) half.x *= std::cos(2 * angle);
            const Vec2 turn{std::cos(angle), std::sin(angle)};
            Color color = Lerp(particle.first, particle.last, t) * tint;
            color.a *= Sample(emitter.fade, t);
            list.AddQuad(center, (view.right * turn.x + view.up * turn.y) * half.x,
                         (view.up * turn.x - view.right * turn.y) * half.y, color);
        }
    }
}

ParticleSystem& AddParticles(Object& parent, std::string_view effect, Vec3 position, bool play) {
    return parent.AddChild(std::string{effect}, position).Add<ParticleSystem>(effect, play);
}

ParticleSystem& SpawnParticles(std::string_view effect, Vec3 position, float scale) {
    Object& object = Object::Create(std::string{effect});
    object.SetPosition(position);
    object.SetLocalScale(scale);
    ParticleSystem& system = object.Add<ParticleSystem>(effect, true);
    // Turned off even for a looping effect, which would otherwise never finish and so never be
    // destroyed. The returned reference is good only until the object destroys itself.
    system.loop = false;
    system.destroyObjectWhenDone = true;
    return system;
}

}  // namespace zorvers
