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

    /// `uv.min` belongs to the bottom left corner.
    void Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
        const auto corner = [&](float x, float y, float u, float v) { return Vertex({x, y}, {u, v}, color); };
        const FlatVertex low = corner(area.min.x, area.min.y, uv.min.x, uv.min.y);
        const FlatVertex high = corner(area.max.x, area.max.y, uv.max.x, uv.max.y);
        const FlatVertex vertices[] = {low,  corner(area.min.x, area.max.y, uv.min.x, uv.max.y), high, low,
                                       high, corner(area.max.x, area.min.y, uv.max.x, uv.min.y)};
        painter.Triangles(texture, vertices, greyed);
    }

    FlatVertex Vertex(Vec2 point, Vec2 uv, Color color) const {
        return {toWorld * Vec4{point, 0, 1}, uv, color * shade};
    }
};

}  // namespace zorvers
