/*
 * Gives drawing a framebuffer of its own and passes the result on as a bitmap, to the window or
 * into a texture. The constructor leaves that framebuffer bound and cleared, ready to be drawn on.
 * Each way out first calls Resolve, which blits the colours to a second framebuffer and leaves
 * that one bound for reading. None of this puts back earlier GL bindings or the scissor test.
 */
#include "platform/render/offscreen.h"

#include "platform/render/texture_storage.h"

namespace zorvers {

Offscreen::Offscreen(Vec2 wanted, bool antiAliased) : size(glm::round(wanted)) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum slot, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
    };
    const int samples = antiAliased ? 4 : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    attach(resolvedColor, GL_RGBA8, GL_COLOR_ATTACHMENT0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, samples);
    // glClear obeys the scissor box and the depth mask, so settings left from earlier drawing
    // could keep parts from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Offscreen::Resolve() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    // glReadPixels cannot read a multisampled framebuffer; this blit merges the samples of each
    // pixel.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
}

Bitmap Offscreen::Read() const {
    Resolve();
    const int pitch = 4 * size.x;
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(pitch * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    const auto row = [&](int y) { return bitmap.rgba.begin() + y * pitch; };
    // GL returns the bottom row first, but a bitmap starts at the top. Of 5 rows, 0 and 4 swap,
    // then 1 and 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return bitmap;
}

void Offscreen::CopyToWindow() const {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Offscreen::CopyTo(const Texture& texture) const {
    // The mipmaps at the end are made for the texture bound to GL_TEXTURE_2D, so nothing in
    // between may bind another.
    const GLuint name = texture.Stored().Bind();
    Resolve();
    const GlName destination{GlName::Kind::Framebuffer};
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // Upside down, because a texture's first row is its top.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace zorvers
