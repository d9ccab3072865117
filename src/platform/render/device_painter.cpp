/*
 * Gathers flat triangles into batches and draws them, together with meshes and the sky, into one
 * viewport. Triangles wait in `queued` until the texture, greying, view or clip changes, or until
 * something else must be drawn on top. Whatever draws directly must therefore flush first to keep
 * the order. Colours are premultiplied by alpha throughout, which lets covering and additive
 * triangles share a blend mode.
 */
#include "platform/render/device_painter.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

#include "platform/render/renderer.h"
#include "platform/render/texture_storage.h"
#include "platform/scene/guard.h"

namespace zorvers {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 place;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.);
    place = uv;
    tint = color;
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 place;
in vec4 tint;
out vec4 result;

void main() {
    result = tint;
    // The bias prefers the sharper of the two nearest levels.
    if (kTextured) result *= texture(picture, place, -.35);
    if (kGreyed) result.rgb = vec3(dot(result.rgb, vec3(.3, .59, .11)));
})";

// Each of the four variants is built at its first use, with its switches compiled in as constants.
void UseFlatProgram(bool textured, bool greyed, const Mat4& matrix) {
    static GLuint programs[2][2];
    GLuint& program = programs[textured][greyed];
    if (!program) {
        program = Gl::Program(kVertexShader, kFragmentShader,
                              fmt::format("const bool kTextured = {}, kGreyed = {};", textured, greyed));
    }
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, &matrix[0][0]);
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    // Rounds the edges, not the size, so neighbours meet without a gap: 0 to 10.4 and 10.4 to 20
    // become 0 to 10 and 10 to 20. A negative size, which GL rejects, becomes 0.
    const glm::ivec2 low = glm::round(box.min), size = glm::max(glm::ivec2{glm::round(box.max)} - low, 0);
    set(low.x, low.y, size.x, size.y);
}

}  // namespace

void DevicePainter::SetView(const Mat4& viewProjection, bool test) {
    if (matrix == viewProjection && depthTest == test) return;
    // What is queued belongs to the old matrix and depth test, so it goes out before they change.
    Flush();
    matrix = viewProjection;
    depthTest = test;
}

void DevicePainter::SetClip(std::optional<Rect> area) {
    // Two areas are compared by their corners; otherwise nothing changes only if both are absent.
    if (area && clip ? area->min == clip->min && area->max == clip->max : !area && !clip) return;
    Flush();
    clip = area;
}

void DevicePainter::Triangles(const Texture* texture, std::span<const FlatVertex> vertices, bool greyed) {
    Queue(texture, vertices, greyed, false);
}

void DevicePainter::Queue(const Texture* texture, std::span<const FlatVertex> vertices, bool greyed, bool additive) {
    if (vertices.empty()) return;
    // `additive` needs no flush, as it lives in the vertices.
    if (texture != queuedTexture || greyed != queuedGreyed) Flush();
    queuedTexture = texture;
    queuedGreyed = greyed;
    for (const FlatVertex& vertex : vertices) {
        const float alpha = Clamp01(vertex.color.a);
        // Red at alpha 0.5 becomes (0.5, 0, 0, 0.5). The additive form has alpha 0, so blending
        // keeps all of what lies beneath and adds the red.
        queued.push_back({vertex.position, vertex.uv, Pack((vertex.color * alpha).WithAlpha(additive ? 0 : alpha))});
        // One textured, additive or see-through vertex makes the whole batch blend.
        queuedOpaque = queuedOpaque && !texture && !additive && alpha == 1;
    }
}

void DevicePainter::Flush() {
    if (queued.empty()) return;
    // Comes before ApplyState, since a texture's first use may draw and upset the state.
    if (queuedTexture) Guarded(nullptr, [&] { queuedTexture->Stored().Bind(); });
    // Flat triangles never write depth, so they cannot hide what is drawn later.
    ApplyState(depthTest, false, !queuedOpaque);
    glDisable(GL_CULL_FACE);
    UseFlatProgram(queuedTexture != nullptr, queuedGreyed, matrix);

    static const GlName layout{GlName::Kind::VertexArray}, buffer{GlName::Kind::Buffer};
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span{queued}.size_bytes(), queued.data(), GL_STREAM_DRAW);
    GlAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    GlAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(queued.size()));
    queued.clear();
    queuedOpaque = true;
}

void DevicePainter::ApplyState(bool testDepth, bool writeDepth, bool blend) const {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    SetBox(glViewport, viewport);
    // glClear ignores the viewport but obeys the scissor, so a viewport smaller than the surface
    // needs one even without a clip.
    Switch(GL_SCISSOR_TEST, clip || viewport.Size() != surface.size);
    SetBox(glScissor, clip ? clip->Intersection(viewport) : viewport);
    Switch(GL_DEPTH_TEST, testDepth);
    // Equality must pass, or the sky at the far plane would fail against the cleared depth.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(writeDepth);
    Switch(GL_BLEND, blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void DevicePainter::Clear(std::optional<Color> color) {
    Flush();
    // Depth writing must be on, or glClear would leave the depth as it was.
    ApplyState(true, true, false);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void DevicePainter::Renderers(std::span<Renderer* const> renderers, float alpha) {
    DrawList list{View{matrix, viewport.Size()}, alpha};
    for (const Renderer* renderer : renderers) {
        if (renderer->IsRunning()) renderer->Submit(list);
    }
    const bool worldDepth = depthTest;
    const bool hasMeshes =
        !list.solid.empty() || std::ranges::any_of(list.blended, [](const auto& item) { return !!item.placed; });
    // Without the world's depth, the models should hide only one another, so the old depth is
    // cleared while the picture stays.
    if (hasMeshes && !worldDepth) Clear(std::nullopt);
    SetView(matrix, worldDepth || hasMeshes);
    Draw(list);
    // Puts back the caller's depth test.
    SetView(matrix, worldDepth);
}

void DevicePainter::Draw(DrawList& list, std::span<const Color> sky) {
    Flush();
    DrawSolid(list.solid, list.view);
    if (!sky.empty()) DrawSky(sky);
    // DrawSky leaves an identity matrix behind, so the view is set again.
    SetView(list.view.matrix, depthTest);
    DrawBlended(list);
}

void DevicePainter::DrawSolid(std::vector<DrawList::PlacedMesh>& solid, const View& view) const {
    if (solid.empty()) return;
    using Placed = DrawList::PlacedMesh;
    // Copies of a mesh share one call. The nearest go first, so that few pixels are shaded twice.
    std::ranges::stable_sort(solid, {}, &Placed::depth);
    // A batch takes the place of its nearest copy: with A at 2, B at 5 and A at 9, both As are
    // drawn before B.
    std::map<std::tuple<const Mesh*, int, bool>, std::size_t> batchOf;
    std::vector<std::pair<const Placed*, std::vector<MeshInstance>>> batches;
    for (const Placed& placed : solid) {
        const auto [entry, isNew] = batchOf.try_emplace({placed.mesh, placed.level, placed.mirrored}, batches.size());
        if (isNew) batches.push_back({&placed, {}});
        batches[entry->second].second.push_back(placed.instance);
    }
    ApplyState(true, true, false);
    Mesh::UseView(view);
    for (const auto& [placed, instances] : batches) {
        // Mirroring reverses the winding of the triangles, so the front face is swapped with it.
        glFrontFace(placed->mirrored ? GL_CCW : GL_CW);
        placed->mesh->Draw(placed->level, instances);
    }
}

void DevicePainter::DrawSky(std::span<const Color> colors) {
    // With the identity matrix the corners are clip coordinates, and their z of 1 is the far
    // plane, which shows only where no model wrote depth.
    SetView(Mat4{1}, true);
    const auto corner = [&](float x, std::size_t stop) {
        // Three colours stand at heights 1, 0 and -1. A single colour makes no band, so the
        // division by zero is not reached.
        return FlatVertex{{x, 1 - 2.f * stop / (colors.size() - 1), 1}, {}, colors[stop]};
    };
    for (std::size_t i = 0; i + 1 < colors.size(); ++i) {
        const FlatVertex band[] = {corner(-1, i), corner(1, i),     corner(1, i + 1),
                                   corner(-1, i), corner(1, i + 1), corner(-1, i + 1)};
        Triangles(nullptr, band, false);
    }
}

void DevicePainter::DrawBlended(DrawList& list) {
    // Lower orders go first, and within an order the farthest. Ties keep the order in which they
    // were added.
    std::ranges::stable_sort(list.blended, {}, [](const auto& item) {
        return std::pair{item.group.order, -item.depth};
    });
    for (const DrawList::Blended& item : list.blended) {
        if (!item.placed) {
            Queue(item.group.texture, std::span{list.vertices}.subspan(item.first, item.count), false,
                  item.group.additive);
            continue;
        }
        // Flat triangles queued so far lie behind this mesh and must be drawn before it.
        Flush();
        const Mesh& mesh = *item.placed->mesh;
        // An outline is the back of a larger copy, which only the shape's own depth keeps from showing through it.
        ApplyState(true, mesh.outlined || !mesh.translucent, true);
        Mesh::UseView(list.view);
        glFrontFace(item.placed->mirrored ? GL_CCW : GL_CW);
        mesh.Draw(item.placed->level, {&item.placed->instance, 1});
    }
    Flush();
}

}  // namespace zorvers
