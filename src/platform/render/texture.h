#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace zorvers {

/// Pixels in memory: RGBA, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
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

    struct Storage;
    Storage& Stored() const { return *storage; }

private:
    std::unique_ptr<Storage> storage;
};

}  // namespace zorvers
