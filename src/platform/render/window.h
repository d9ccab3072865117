#pragma once

#include <functional>
#include <string>

#include "platform/base/math.h"

namespace zorvers {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
};

/// Opens a window, starts the engine in it, calls `launch`, and runs frames until the game or the player quits.
/// Throws, with a sentence for the player, when there is no display or no OpenGL.
void RunInWindow(const WindowOptions& options, const std::function<void()>& launch);

}  // namespace zorvers
