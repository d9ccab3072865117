#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"

namespace zorvers {

class DevicePainter;

/// What one camera's solid models look like, with their depth, while the camera and those models stand still.
/// A software device spends most of a frame on them, so a still view copies them instead of drawing them again.
/// It holds exactly what drawing them would give, and is made again as soon as one of them changes.
class StillPicture {
public:
    /// Puts the kept picture, with the sky or `background` around it, where `painter` draws, and takes the models
    /// it holds out of `list`. Returns false, having drawn and taken nothing, when there is no fitting picture.
    bool Lay(DevicePainter& painter, DrawList& list, std::optional<Color> background, std::span<const Color> sky);

    /// Off, every model is drawn in every frame and nothing is kept.
    static inline bool enabled = true;
    /// How many times a kept picture took the place of drawing, counted for measuring.
    static inline std::size_t laid = 0;

private:
    /// A placed model, by bits, so that a change in any of them counts.
    using Key = std::array<std::uint32_t, 24>;

    struct Buffers {
        explicit Buffers(glm::ivec2 size, GLenum depthFormat);

        glm::ivec2 size;
        GLenum depthFormat;
        GlName framebuffer{GlName::Kind::Framebuffer};
        GlName color{GlName::Kind::Renderbuffer}, depth{GlName::Kind::Renderbuffer};
    };

    static Key KeyOf(const DrawList::PlacedMesh& placed);
    /// Draws the models that stood still into the kept picture; false when they are too few to be worth it.
    bool Make(const DevicePainter& painter, const DrawList& list, std::span<const std::uint32_t> scene,
              std::optional<Color> background, std::span<const Color> sky);
    bool CopyTo(const DevicePainter& painter) const;

    /// The view, the place on the surface and the backdrop, by bits.
    std::vector<std::uint32_t> lastScene, heldScene;
    /// Sorted.
    std::vector<Key> lastKeys, lastStill, heldKeys;
    std::optional<Buffers> held;
    /// Set when the device would not copy the picture.
    bool refused = false;
};

}  // namespace zorvers
