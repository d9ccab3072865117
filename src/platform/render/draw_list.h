#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/painter.h"
#include "platform/render/view.h"

namespace zorvers {

/// Flat triangles in the world, which are drawn from far to near.
struct FlatGroup {
    const Texture* texture = nullptr;
    /// The point whose depth counts for all of them.
    Vec3 center;
    /// Adds light instead of covering.
    bool additive = false;
    /// Higher ones draw later, whatever their depth.
    int order = 0;
};

/// Collects what one view shows, leaving out what lies outside it.
class DrawList {
public:
    explicit DrawList(View view, float alpha = 1) : view(std::move(view)), alpha(alpha) {}

    void Add(const Mesh& mesh, const Mat4& world, Color tint = kWhite, Color flash = kClear);
    /// The quads that follow belong to this group.
    void Begin(const FlatGroup& group);
    /// The corners go bottom left, bottom right, top right, top left.
    void AddQuad(const std::array<FlatVertex, 4>& corners);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color);

    const View view;

private:
    friend class DevicePainter;
    friend class StillPicture;

    struct PlacedMesh {
        const Mesh* mesh;
        int level;
        bool mirrored;
        float depth = 0;
        MeshInstance instance;
    };
    /// A see-through mesh, or else a range of `vertices`.
    struct Blended {
        FlatGroup group;
        float depth = 0;
        std::optional<PlacedMesh> placed;
        std::size_t first = 0, count = 0;
    };

    float alpha;
    std::vector<PlacedMesh> solid;
    std::vector<Blended> blended;
    std::vector<FlatVertex> vertices;
};

}  // namespace zorvers
