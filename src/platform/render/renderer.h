#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// Marks a tree whose renderers are drawn by the UI, in its order, instead of by the cameras.
class PaintedTree : public Component {};

/// The base of everything that is drawn in 3D.
class Renderer : public Component {
public:
    /// Multiplies its colours; an alpha below 1 makes it see-through.
    Color tint = kWhite;
};

}  // namespace zorvers
