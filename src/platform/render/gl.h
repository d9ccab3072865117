#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <string_view>

#include "platform/base/math.h"

namespace zorvers {

/// The process has one context: the window's, or else an off-screen one that is made on first use and never ends.
class Gl {
public:
    /// Throws when there is no OpenGL ES 3.0.
    static void RequireContext();
    /// Called once a context is current.
    static void AdoptContext();
    static bool IsSoftware();
    /// Deletes the resources whose owners have ended.
    static void Sweep();
    /// `defines` goes in front of both sources.
    static GLuint Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
};

/// Owns one resource of the device. It may end at any time, also after the context.
class GlName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };

    explicit GlName(Kind kind);
    GlName(const GlName&) = delete;
    ~GlName();

    operator GLuint() const { return name; }

private:
    Kind kind;
    GLuint name = 0;
};

/// Where drawing goes.
struct Surface {
    GLuint framebuffer = 0;
    Vec2 size;
};

using PackedColor = std::array<std::uint8_t, 4>;
PackedColor Pack(Color color);

/// Describes one attribute in the bound buffer. Bytes read as 0 to 1.
void GlAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset);

}  // namespace zorvers
