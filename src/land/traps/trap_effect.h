#pragma once

#include <string_view>
#include "platform/scene/object.h"

namespace zorvers {

class AudioSource;

/// A one-shot burst of particles, with a sound if it has one. Its object is pooled.
struct TrapEffect {
    std::string_view particles;
    std::string_view sound;

    void Play(Vec3 position, Ref<Object> parent = {}) const;
};

/// A source that is heard while its object is about on the screen, and that obeys the mute setting.
AudioSource& AddTrapSound(Object& object, std::string_view name, bool loop = false);

}  // namespace zorvers
