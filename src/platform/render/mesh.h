#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/gl.h"

namespace zorvers {

class View;

/// Glowing is unlit and also ignores fog.
enum class Finish { Lit, Shiny, Unlit, Glowing };

struct MeshVertex {
    Vec3 position;
    /// On an outline: the direction in which it grows.
    Vec3 normal;
    PackedColor color;
    /// A Finish, or on an outline minus its width.
    float style;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct MeshInstance {
    /// The rows of the world matrix.
    Vec4 rows[3];
    Color tint, flash;
};

/// Triangles that are made on demand, as finely as their size on the screen calls for.
class Mesh {
public:
    using Builder = std::function<MeshData(float pixelsPerUnit)>;

    Mesh(Builder build, bool translucent, bool outlined)
        : translucent(translucent), outlined(outlined), serial(++made), build(std::move(build)) {}

    const Bounds& Extent() const;
    /// The default is fine enough for measuring.
    MeshData Sample(float pixelsPerUnit = 40) const { return build(pixelsPerUnit); }
    static int LevelFor(float pixelsPerUnit);

    /// Selects the toon shader for the draws that follow.
    static void UseView(const View& view);
    void Draw(int level, std::span<const MeshInstance> instances) const;
    std::size_t Triangles(int level) const { return BuffersAt(level).count / 3; }

    const bool translucent, outlined;
    /// Tells this mesh from every other of the run, also one made later in the same memory.
    const std::uint64_t serial;

private:
    static constexpr int kLevels = 12;

    struct Buffers {
        GlName layout{GlName::Kind::VertexArray}, vertices{GlName::Kind::Buffer}, indices{GlName::Kind::Buffer};
        GLsizei count = 0;
    };

    const Buffers& BuffersAt(int level) const;

    static inline std::atomic<std::uint64_t> made = 0;

    Builder build;
    mutable std::optional<Bounds> extent;
    mutable std::array<std::unique_ptr<Buffers>, kLevels> levels;
};

}  // namespace zorvers
