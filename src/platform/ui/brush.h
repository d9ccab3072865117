#pragma once

#include "platform/render/painter.h"

namespace zorvers {

/// Paints in the space of one UI object, with the fading and shading that it inherits.
class Brush {
public:
    Painter& painter;
    Mat4 toWorld;
    Color shade;
    float pixelsPerUnit = 1;
    bool greyed = false;

    /// `uv.min` belongs to the bottom left corner. A texture that is a ramp is drawn as coloured corners instead.
    void Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color);

    FlatVertex Vertex(Vec2 point, Vec2 uv, Color color) const {
        return {toWorld * Vec4{point, 0, 1}, uv, color * shade};
    }
};

}  // namespace zorvers
