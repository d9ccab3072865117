#pragma once

#include "platform/render/renderer.h"

namespace zorvers {

/// The lines between the tiles, hidden until its alpha is raised.
class GridOverlay : public Renderer {
public:
    explicit GridOverlay(Vec2 size) : size(size) { tint.a = 0; }

    void Submit(DrawList& list) const override;

private:
    Vec2 size;
};

}  // namespace zorvers
