#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class AudioSource;
class ClipPlayer;

/// A door that costs the hero the time it takes to open, and shuts again behind.
class DoorTrap : public Component {
public:
    Ref<ClipPlayer> anim;
    Ref<AudioSource> audioSource;

    void Open();
    /// Takes effect in the next frame.
    void Close();
    std::vector<NamedOperation> Operations() override;

private:
    Routine CloseSoon();

    bool isOpen = false;
    RoutineId closing = 0;
};

}  // namespace zorvers
