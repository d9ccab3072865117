#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace zorvers {

/// An unlit picture in the world, centred in its object's x-y plane and seen from both sides.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Vec2 size = {}) : sprite(std::move(sprite)), size(size) {}

    Sprite sprite;
    /// In world units; zero gives one unit for every 100 of the sprite's own size.
    Vec2 size;
    bool facesCamera = false;
    /// Adds light instead of covering.
    bool additive = false;
    /// Higher ones draw over other see-through things, whatever their depth.
    int order = 0;

    std::optional<Bounds> LocalBounds() const override;
    void Submit(DrawList& list) const override;
};

}  // namespace zorvers
