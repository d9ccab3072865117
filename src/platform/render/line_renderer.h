#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace zorvers {

/// A ribbon through points that turns its face to the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;
    float width = 0.2f;
    Color startColor = kWhite, endColor = kWhite;
    /// Stretched along each piece of the line. None for plain colour.
    Sprite sprite;
    bool additive = false;
    int order = 0;

    void Submit(DrawList& list) const override;
};

}  // namespace zorvers
