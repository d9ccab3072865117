#pragma once

#include "platform/render/draw_list.h"

namespace zorvers {

/// Draws into one viewport of a surface. It sets the device's state anew for every call, because a texture that is
/// used for the first time may draw its own picture in between.
class DevicePainter final : public Painter {
public:
    DevicePainter(Surface surface, Rect viewport) : surface(std::move(surface)), viewport(std::move(viewport)) {}

    void SetView(const Mat4& viewProjection, bool depthTest) override;
    void SetClip(std::optional<Rect> area) override;
    void Triangles(const Texture* texture, std::span<const FlatVertex> vertices, bool greyed) override;
    void Renderers(std::span<Renderer* const> renderers, float alpha) override;

    /// The depth, and with a colour also the picture.
    void Clear(std::optional<Color> color);
    /// `sky` fills what the solid models leave free.
    void Draw(DrawList& list, std::span<const Color> sky = {});
    /// Must end the painting.
    void Flush();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        PackedColor color;
    };

    friend class StillPicture;

    void Queue(const Texture* texture, std::span<const FlatVertex> vertices, bool greyed, bool additive);
    void ApplyState(bool testDepth, bool writeDepth, bool blend) const;
    void DrawSolid(std::vector<DrawList::PlacedMesh>& solid, const View& view) const;
    void DrawSky(std::span<const Color> colors);
    void DrawBlended(DrawList& list);

    Surface surface;
    Rect viewport;
    std::optional<Rect> clip;
    Mat4 matrix{1};
    bool depthTest = false;

    std::vector<Vertex> queued;
    const Texture* queuedTexture = nullptr;
    bool queuedGreyed = false, queuedOpaque = true;
};

}  // namespace zorvers
