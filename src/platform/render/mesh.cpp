/*
 * Builds triangles in steps of fineness, uploads a step when it is first asked for, and draws many
 * instances of it in one call. LevelFor picks the step from the size on the screen. UseView has to
 * come before Draw, since Draw binds geometry and instances but neither the program nor its
 * uniforms. The levels and the extent are caches inside a const Mesh, and one instance buffer
 * serves every mesh.
 */
#include "platform/render/mesh.h"

#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace zorvers {
namespace {

// Level 0 is built for 5 pixels per unit, level 1 for 7.5, level 2 for 11.25, and the last, 11,
// for about 432.
constexpr float kCoarsestPixelsPerUnit = 5;
constexpr float kLevelRatio = 1.5f;

// The numbers compared with `style` follow the order of Finish: 0 and 1 are lit, 1 alone glints,
// and 3 skips the fog. A negative style is an outline, whose width scales with the shortest axis
// of the object but never falls below a fixed size on the screen. Normals go through the cofactors
// so that they stay upright under uneven scaling, and the sign of the determinant turns them back
// outward in a mirrored object. Unlit faces and outlines pretend to face the viewer, which gives
// them their plain colour.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float style;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 flash;
uniform mat4 viewProjection;
uniform mat3 axes;
uniform vec4 fogColor;
uniform vec2 fogRange;
uniform float thinnestOutline;
out vec4 body;
out vec4 veil;
out vec3 facing;

void main() {
    vec3 world = vec4(position, 1.) * rows;
    mat3 turn = transpose(mat3(rows));
    float ahead = (viewProjection * vec4(world, 1.)).w;
    float width = 0.;
    if (style < 0.) {
        width = max(-style * min(length(turn[0]), min(length(turn[1]), length(turn[2]))), thinnestOutline * ahead);
        world += normalize(turn * normal) * length(normal) * width;
    }
    gl_Position = viewProjection * vec4(world, 1.);
    // An outline counts as a little farther away, so that it does not prick through the shapes beside it.
    vec4 behind = viewProjection * vec4(world + axes[2] * width * .6, 1.);
    if (gl_Position.w > 0.) gl_Position.z = behind.z / behind.w * gl_Position.w;

    mat3 cofactors = mat3(cross(turn[1], turn[2]), cross(turn[2], turn[0]), cross(turn[0], turn[1]));
    vec3 turned = normalize(cofactors * normal) * sign(dot(turn[0], cofactors[0]));
    facing = style >= 0. && style < 1.5 ? turned * axes : vec3(0., 0., -1.);

    float fog = style > 2.5 ? 0. : clamp((ahead - fogRange.x) / (fogRange.y - fogRange.x), 0., 1.) * fogColor.a;
    float alpha = color.a * tint.a;
    body = vec4(color.rgb * tint.rgb * (1. - flash.a) * (1. - fog) * alpha, alpha);
    veil = vec4(mix(flash.rgb * flash.a, fogColor.rgb, fog) * alpha, style == 1. ? alpha : 0.);
})";

// The light is fixed to the view, so that a face turned to the viewer shows exactly its own colour.
constexpr std::string_view kFragmentShader = R"(
in vec4 body;
in vec4 veil;
in vec3 facing;
out vec4 result;

void main() {
    vec3 normal = normalize(facing);
    float light = dot(normal, vec3(-.35, .8, -.49));
    // Both bands lean on the colour itself, so that shade is rich instead of grey and light does not shift the hue.
    vec3 shade = body.rgb * (body.rgb * .26 + vec3(.64, .59, .69));
    vec3 lit = mix(shade, body.rgb, clamp((light + .14) * 18., 0., 1.));
    lit += clamp((light - .7) * 18., 0., 1.) * body.rgb * ((1. - body.rgb) * vec3(.6, .52, .4) + .02);
    float glint = clamp((dot(normal, vec3(-.42, .5, -.757)) - .962) * 120., 0., .7) * veil.a;
    result = vec4(mix(min(lit + veil.rgb, body.a), vec3(body.a), glint), body.a);
})";

GLuint InstanceBuffer() {
    // Made at the first call, so a context must be current by then.
    static const GlName buffer{GlName::Kind::Buffer};
    return buffer;
}

}  // namespace

const Bounds& Mesh::Extent() const {
    if (extent) return *extent;
    for (const MeshVertex& vertex : Sample().vertices) Include(extent, {vertex.position, vertex.position});
    // A mesh without vertices gets default bounds, so that it is not built again at the next call.
    if (!extent) extent.emplace();
    return *extent;
}

int Mesh::LevelFor(float pixelsPerUnit) {
    // For example 40 pixels per unit give log(8) / log(1.5) = 5.1, so level 5. The floor of 1 puts
    // everything under 5 pixels, zero included, at level 0.
    const float level = std::log(std::max(pixelsPerUnit / kCoarsestPixelsPerUnit, 1.f)) / std::log(kLevelRatio);
    return Clamp(RoundToInt(level), 0, kLevels - 1);
}

void Mesh::UseView(const View& view) {
    // Compiled once, at the first view, and kept for the rest of the run.
    static const GLuint program = Gl::Program(kVertexShader, kFragmentShader);
    const auto at = [](const char* name) { return glGetUniformLocation(program, name); };
    // With these as columns, the shader's `turned * axes` gives the normal's parts along right, up
    // and forward.
    const glm::mat3 axes{view.right, view.up, view.forward};
    glUseProgram(program);
    glUniformMatrix4fv(at("viewProjection"), 1, GL_FALSE, &view.matrix[0][0]);
    glUniformMatrix3fv(at("axes"), 1, GL_FALSE, &axes[0][0]);
    glUniform4fv(at("fogColor"), 1, &view.fogColor.r);
    glUniform2fv(at("fogRange"), 1, &view.fogRange.x);
    // The shader multiplies this by the distance ahead, so the least width looks the same near and
    // far.
    glUniform1f(at("thinnestOutline"), view.thinnestOutline / view.focalLength);
    glEnable(GL_CULL_FACE);
}

const Mesh::Buffers& Mesh::BuffersAt(int level) const {
    if (levels[level]) return *levels[level];
    // Built before the slot is filled, so a builder that throws leaves the level empty for another
    // try.
    const MeshData data = build(kCoarsestPixelsPerUnit * std::pow(kLevelRatio, static_cast<float>(level)));
    Buffers& buffers = *(levels[level] = std::make_unique<Buffers>());
    buffers.count = static_cast<GLsizei>(data.indices.size());
    // Must come first, because the vertex array records the index buffer and the attributes that
    // are bound after it.
    glBindVertexArray(buffers.layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{data.indices}.size_bytes(), data.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span{data.vertices}.size_bytes(), data.vertices.data(), GL_STATIC_DRAW);
    GlAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    GlAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    GlAttribute(3, 1, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, style));
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer());
    // An instance is five groups of four floats: three rows, tint and flash. They land in
    // locations 4 to 8, as the vertex shader declares them.
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        GlAttribute(4 + i, 4, GL_FLOAT, sizeof(MeshInstance), i * sizeof(Vec4));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + i, 1);
    }
    return buffers;
}

void Mesh::Draw(int level, std::span<const MeshInstance> instances) const {
    const Buffers& buffers = BuffersAt(level);
    glBindVertexArray(buffers.layout);
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer());
    // Replaces the whole content, so instances do not outlast their draw. The vertex array refers
    // to the buffer by name, so its attributes need no new description.
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, buffers.count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

}  // namespace zorvers
