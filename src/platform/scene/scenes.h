#pragma once

#include <functional>
#include <string>

#include "platform/scene/event.h"

namespace zorvers {

class Scenes {
public:
    /// Fires with the scene's name after its objects are created and enabled, and before they start.
    static inline Event<const std::string&> loaded;

    static void Define(std::string name, std::function<void()> build);
    /// Takes effect at the end of the frame. Loading the current scene builds it anew.
    static void Load(std::string name);
    static const std::string& Current();

private:
    friend class Engine;

    static void LoadRequested();
    static void Unload(bool keptToo);
};

}  // namespace zorvers
