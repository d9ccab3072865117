#pragma once

#include <optional>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace zorvers {

/// A graphic or a renderer of the UI, with what it inherits from the objects above it.
struct UiItem {
    Graphic* graphic = nullptr;
    Renderer* renderer = nullptr;
    const Canvas* root = nullptr;
    int order = 0;
    Color shade;
    /// Moves the picture of a pressed button, in world space, without moving the button.
    Mat4 nudge{1};
    /// In screen pixels.
    std::optional<Rect> clip;
    bool takesPointer = true;
};

/// Everything in the active canvases from back to front: the one order that drawing and hits both follow.
std::vector<UiItem> CollectUi();

}  // namespace zorvers
