#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace zorvers {

/// Pixels in memory: RGBA, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture whose pixels change along one axis only, and evenly: a flat colour or a linear gradient. Sampled with a
/// linear filter it gives the same colours as geometry whose corners carry them, which costs far less to draw.
struct Ramp {
    /// Along the texture's y (its rows), or else along x.
    bool vertical = true;
    /// Premultiplied, at the centres of the first and the last texel along the axis.
    Color first, last;
    /// Texels along the axis.
    int texels = 1;

    /// At a texture coordinate along the axis; the texels at the ends hold their colour out to the edges.
    Color At(float along) const;
};

/// A picture for drawing. It reaches the graphics device when first drawn, so a headless game can make one freely.
class Texture {
public:
    /// Transparent, to be filled with Write.
    Texture(int width, int height);
    explicit Texture(Bitmap bitmap);
    /// Its pixels are made when it is first drawn, with their colours already multiplied by their alpha.
    Texture(Vec2 size, std::function<Bitmap()> make);
    ~Texture();

    Vec2 Size() const;
    /// Replaces the pixels whose top left corner is at (x, y). Only for a texture that starts transparent, whose
    /// levels are then kept in memory beside the device's.
    void Write(int x, int y, const Bitmap& pixels);

    /// Whether the texture is a ramp. It reads the pixels if they are not made yet; none for a texture that is
    /// written to.
    const std::optional<Ramp>& AsRamp() const;

    struct Storage;
    Storage& Stored() const { return *storage; }

private:
    std::unique_ptr<Storage> storage;
};

}  // namespace zorvers
