#pragma once

#include "platform/render/gl.h"
#include "platform/render/texture.h"

namespace zorvers {

/// A surface that is not on the screen. It starts transparent.
class Offscreen {
public:
    Offscreen(Vec2 wanted, bool antiAliased);

    Surface Target() const { return {framebuffer, size}; }
    /// Premultiplied.
    Bitmap Read() const;
    void CopyTo(const Texture& texture) const;
    void CopyToWindow() const;

private:
    /// Binds for reading a copy that has one sample for each pixel.
    void Resolve() const;

    glm::ivec2 size;
    GlName framebuffer{GlName::Kind::Framebuffer}, resolved{GlName::Kind::Framebuffer};
    GlName color{GlName::Kind::Renderbuffer}, depth{GlName::Kind::Renderbuffer};
    GlName resolvedColor{GlName::Kind::Renderbuffer};
};

}  // namespace zorvers
