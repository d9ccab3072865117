#pragma once

#include <optional>

#include "platform/render/gl.h"
#include "platform/render/texture.h"

namespace zorvers {

/// A texture's side on the device, where colours are premultiplied.
struct Texture::Storage {
    struct Patch {
        int x = 0, y = 0;
        Bitmap pixels;
    };

    /// Brings the device up to date and binds the texture. Making its pixels may draw, and so change any other state.
    GLuint Bind();

    Vec2 size;
    /// Empty for a texture that starts transparent.
    std::function<Bitmap()> make;
    std::vector<Patch> patches;
    std::optional<GlName> name;
    /// The levels of a texture that is written to, as the device holds them.
    std::vector<Bitmap> written;
    /// Made early, to be looked at, and waiting to go to the device.
    std::optional<Bitmap> unsent;
    std::optional<Ramp> ramp;
    bool examined = false;

private:
    void Make();
    void WritePatches();
};

}  // namespace zorvers
