#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/render/texture.h"

namespace zorvers {

class Camera;
class Renderer;

struct FlatVertex {
    Vec3 position;
    /// (0, 0) is the top left corner of a texture's bitmap.
    Vec2 uv;
    /// Not premultiplied.
    Color color;
};

/// Draws blended, unlit triangles in the order given, merging what it can into one call.
class Painter {
public:
    virtual ~Painter() = default;

    /// With `depthTest`, the world that is already drawn hides what lies behind it.
    virtual void SetView(const Mat4& viewProjection, bool depthTest) = 0;
    /// In screen pixels.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    /// Three vertices each. No texture means plain colour.
    virtual void Triangles(const Texture* texture, std::span<const FlatVertex> vertices, bool greyed) = 0;
    /// Draws models, sprites or particles that stand inside a canvas, over what is there and with depth among
    /// themselves.
    virtual void Renderers(std::span<Renderer* const> renderers, float alpha) = 0;
};

/// How the UI takes part in a frame: called after each camera's world, and at last with no camera for the overlays.
inline std::function<void(Painter&, const Camera*)> paintCanvases;

}  // namespace zorvers
