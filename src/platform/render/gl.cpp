/*
 * Brings up an OpenGL ES 3.0 context and ties the names of device resources to C++ owners. A
 * GlName makes its name when it is built, which needs a current context, but its end just puts the
 * name in a queue. Gl::Sweep later deletes what has queued up, so that call needs the context
 * while the end of an owner does not. A window hands over its own context through AdoptContext;
 * otherwise RequireContext makes one without a window and adopts it.
 */
#include "platform/render/gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>
#include <malloc.h>

#include <stdexcept>
#include <vector>

namespace zorvers {
namespace {

struct Ended {
    GlName::Kind kind;
    GLuint name;
};

struct Calls {
    void (*make)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
};

Calls CallsFor(GlName::Kind kind) {
    // Indexed by the number of the kind, so the rows must stand in the order of GlName::Kind.
    static const Calls calls[] = {{glGenTextures, glDeleteTextures},
                                  {glGenBuffers, glDeleteBuffers},
                                  {glGenVertexArrays, glDeleteVertexArrays},
                                  {glGenFramebuffers, glDeleteFramebuffers},
                                  {glGenRenderbuffers, glDeleteRenderbuffers}};
    return calls[static_cast<int>(kind)];
}

std::vector<Ended>& EndedNames() {
    // Never destroyed, because static textures still report here while the program exits.
    static auto& names = *new std::vector<Ended>;
    return names;
}

bool hasContext = false;

bool MakeOffscreenContext() {
    // Needs neither a window nor a display server. A context without a surface has no default
    // framebuffer, so off-screen drawing has to go to a framebuffer object.
    const auto display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const auto context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    return context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version must be the very first line of a shader, so the sources passed in must not bring
    // their own.
    const std::string source = fmt::format("#version 300 es\n{}\nprecision highp float;\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        throw std::runtime_error{fmt::format("A shader does not compile: {}", message)};
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on for as long as the program holds it.
    glDeleteShader(shader);
}

}  // namespace

void Gl::RequireContext() {
    // Once a window has adopted its context, this returns here and makes no second one.
    if (hasContext) return;
    if (!MakeOffscreenContext())
        throw std::runtime_error{"Drawing needs OpenGL ES 3.0, which this machine does not offer."};
    AdoptContext();
}

void Gl::AdoptContext() {
    hasContext = true;
    if (!IsSoftware()) return;
    // A software device allocates and frees megabytes in every frame. Handing them back to the system each time was
    // measured to cost several times as much as preparing the frame.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // The C library takes blocks from this size on straight from the system and returns them when
    // freed. Below it they come from the heap, which now keeps up to 64 MB free at its end.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
}

bool Gl::IsSoftware() {
    // The device has a name only while a context is current, so this must not be asked earlier.
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* word) { return device.find(word) != std::string_view::npos; });
}

void Gl::Sweep() {
    for (const Ended& ended : EndedNames()) CallsFor(ended.kind).remove(1, &ended.name);
    EndedNames().clear();
}

// The caller owns the program that comes back. It is no GlName, so Sweep does not delete it.
GLuint Gl::Program(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, defines, vertex);
    AttachShader(program, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error{"A shader does not link."};
    return program;
}

GlName::GlName(Kind kind) : kind(kind) { CallsFor(kind).make(1, &name); }
// Makes no call to the device, because the context may already be gone.
GlName::~GlName() { EndedNames().push_back({kind, name}); }

PackedColor Pack(Color color) {
    // Clamped to 0 and above, so adding a half rounds to the nearest.
    const auto byte = [](float value) {
        // For example 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, which the cast cuts to
        // 255.
        return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void GlAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // The bound vertex array also records which buffer is bound now, so both must be bound before
    // this call.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          // The API takes the offset into the bound buffer in place of a pointer.
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace zorvers
