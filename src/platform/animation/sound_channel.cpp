/*
 * Starts and stops sounds by name: an empty name plays the node's own AudioSource, "stop" stops
 * it, and others name a clip.
 */
#include "platform/animation/channel_kind.h"
#include "platform/animation/clip_sounds.h"
#include "platform/audio/audio_source.h"

namespace zorvers {
namespace {

/// Ends its object with the sound, whatever the time scale.
class OneShot : public AudioSource {
    void OnUpdate() override {
        if (!IsPlaying()) Owner().Destroy();
    }
};

void PlaySound(Object& node, const DataValue& name) {
    if (name.Text().empty()) return Needed<AudioSource>(node, "a sound source").Play();
    if (name.Text() == "stop") return Needed<AudioSource>(node, "a sound source").Stop();
    const AudioClip clip = AudioClip::Sound(name.Text());
    // A node's own source plays one clip at a time, so a new sound cuts off its last; without a
    // source each sound gets an object of its own, and several may overlap.
    if (auto* own = node.Peek<AudioSource>()) return own->Play(clip);
    OneShot& source = Object::Create("Sound").Add<OneShot>();
    source.mute = ClipSounds::AreMuted();
    source.Play(clip);
}

void CheckSound(const DataValue& name) {
    if (!name.Text().empty() && name.Text() != "stop" && !AudioClip::Load("Sounds/" + name.Text()))
        name.Fail("names no sound");
}

const ChannelKind sound{"sound", PlaySound, CheckSound};

}  // namespace
}  // namespace zorvers
