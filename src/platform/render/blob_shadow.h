#pragma once

#include "platform/render/renderer.h"

namespace zorvers {

/// A soft dark patch that lies level under its object, however that is turned.
class BlobShadow : public Renderer {
public:
    explicit BlobShadow(Vec2 size = Vec2{1}) : size(size) {}

    /// Along the world's x and z.
    Vec2 size;
    /// How far below the object the ground is. The patch lies there, and shrinks and fades with the distance.
    float drop = 0;

    void Submit(DrawList& list) const override;
};

}  // namespace zorvers
