/*
 * Plays short trap effects from pooled objects and sets up the traps' own sounds. The template
 * family builds an effect object with particles, a sound source and an EffectReturn, which hands
 * the object back when it is finished.
 */
#include "land/traps/trap_effect.h"

#include "core/services/audio_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/templates.h"

namespace zorvers {

namespace {

constexpr float kEarshot = 24;
constexpr std::string_view kEffectPath = "Prefabs/TrapEffect/";

class EffectReturn : public Component {
    void OnUpdate() override {
        // Both must have ended, or a sound longer than its particles would be cut off. An effect
        // without a sound waits for its particles alone.
        if (!Owner().Get<ParticleSystem>()->IsAlive() && !Owner().Get<AudioSource>()->IsPlaying()) Pool::Give(Owner());
    }
};

const TemplateFamily effects{std::string{kEffectPath}, [](Object& object, std::string_view name) {
                                 object.Add<ParticleSystem>(name);
                                 object.Add<AudioSource>().range = kEarshot;
                                 object.Add<EffectReturn>();
                                 return true;
                             }};

}  // namespace

void TrapEffect::Play(Vec3 position, Ref<Object> parent) const {
    const Object& object = *Pool::Take(std::string{kEffectPath}.append(particles), position, {}, parent);
    object.Get<ParticleSystem>()->Play();
    if (sound.empty()) return;
    AudioSource& source = *object.Get<AudioSource>();
    // The object is reused, so the mute setting is read anew for each sound.
    source.mute = AudioManager::IsAudioMute();
    source.Play(AudioClip::Sound(sound));
}

AudioSource& AddTrapSound(Object& object, std::string_view name, bool loop) {
    auto& source = object.Add<AudioSource>(AudioClip::Sound(name), kEarshot);
    source.loop = loop;
    source.mute = AudioManager::IsAudioMute();
    return source;
}

}  // namespace zorvers
