/*
 * Spares a software renderer from drawing unmoving models again in each frame. Lay writes the view
 * and the solid models as bits and compares them with the last frame; once the same models have
 * stood still long enough, Make draws them into buffers of their own. CopyTo then puts colour and
 * depth on the surface, and Lay removes those models from the list, so that only the rest remains
 * to be drawn. When Lay returns false the list is untouched.
 */
#include "platform/render/still_picture.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <map>

#include "platform/render/device_painter.h"

namespace zorvers {
namespace {

/// Fewer than these are drawn faster than the picture is copied.
constexpr std::size_t kFewestTriangles = 1500;

/// Writes numbers by their bits, so that any change in them counts.
class Bits {
public:
    explicit Bits(std::vector<std::uint32_t>& out) : out(out) {}

    Bits& operator<<(std::uint32_t value) {
        out.push_back(value);
        return *this;
    }
    // Comparing bits makes 0 and -0 differ, while a NaN equals itself and cannot keep two like
    // scenes apart.
    Bits& operator<<(float value) { return *this << std::bit_cast<std::uint32_t>(value); }
    Bits& operator<<(Vec2 value) { return *this << value.x << value.y; }
    Bits& operator<<(const Vec4& value) { return *this << value.x << value.y << value.z << value.w; }
    Bits& operator<<(const Color& value) { return *this << value.r << value.g << value.b << value.a; }

private:
    std::vector<std::uint32_t>& out;
};

/// The format of a surface's depth, which a copy of depth must match. None when the surface cannot take one.
std::optional<GLenum> DepthFormatOf(GLuint framebuffer) {
    // The surface stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    if (samples) return std::nullopt;
    const auto ask = [&](GLenum slot, GLenum what) {
        GLint answer = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, slot, what, &answer);
        return answer;
    };
    // Framebuffer 0 has no attachment points, so GL names its depth and stencil differently.
    const GLenum depthSlot = framebuffer ? GL_DEPTH_ATTACHMENT : GL_DEPTH;
    const GLenum stencilSlot = framebuffer ? GL_STENCIL_ATTACHMENT : GL_STENCIL;
    if (ask(depthSlot, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_NONE) return std::nullopt;
    const GLint depthBits = ask(depthSlot, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    // Asking for the size of an absent attachment is an error in GL, so its type is asked first.
    const GLint stencilBits = ask(stencilSlot, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_NONE
                                  ? 0
                                  : ask(stencilSlot, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    if (depthBits == 24) return stencilBits ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
    if (depthBits == 16 && !stencilBits) return GL_DEPTH_COMPONENT16;
    return std::nullopt;
}

}  // namespace

StillPicture::Buffers::Buffers(glm::ivec2 size, GLenum depthFormat) : size(size), depthFormat(depthFormat) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Depth with stencil is one buffer that has to fill both slots, hence the combined attachment.
    for (const auto& [buffer, format, slot] :
         {std::tuple{GLuint{color}, GLenum{GL_RGBA8}, GLenum{GL_COLOR_ATTACHMENT0}},
          {depth, depthFormat,
           depthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
    }
}

StillPicture::Key StillPicture::KeyOf(const DrawList::PlacedMesh& placed) {
    std::vector<std::uint32_t> written;
    written.reserve(std::tuple_size_v<Key>);
    Bits bits{written};
    const MeshInstance& instance = placed.instance;
    bits << static_cast<std::uint32_t>(placed.mesh->serial) << static_cast<std::uint32_t>(placed.mesh->serial >> 32)
         << static_cast<std::uint32_t>(placed.level) << std::uint32_t{placed.mirrored};
    for (const Vec4& row : instance.rows) bits << row;
    bits << instance.tint << instance.flash;
    Key key{};
    // The key has a fixed length, so a value added above needs a larger Key too; otherwise the
    // last ones are cut off and changes in them go unnoticed.
    std::ranges::copy(std::span{written}.first(key.size()), key.begin());
    return key;
}

bool StillPicture::Lay(DevicePainter& painter, DrawList& list, std::optional<Color> background,
                       std::span<const Color> sky) {
    if (!enabled || refused || !Gl::IsSoftware()) return false;
    std::vector<std::uint32_t> scene;
    Bits bits{scene};
    for (int column = 0; column < 4; ++column) bits << Vec4{list.view.matrix[column]};
    bits << list.view.fogColor << list.view.fogRange << painter.viewport.min << painter.viewport.max;
    bits << std::uint32_t{painter.surface.framebuffer} << painter.surface.size;
    // The flag tells a missing background from one that is itself kClear.
    bits << background.value_or(kClear) << std::uint32_t{background.has_value()};
    for (const Color& color : sky) bits << color;

    // These stay in the order of the list, so that keys[i] belongs to list.solid[i] below; the
    // comparisons need a sorted copy.
    std::vector<Key> keys;
    keys.reserve(list.solid.size());
    for (const DrawList::PlacedMesh& placed : list.solid) keys.push_back(KeyOf(placed));
    std::vector<Key> sorted = keys;
    std::ranges::sort(sorted);
    // The models that have not changed since the last frame. Once the same ones have stood still for two frames,
    // they are likely to go on doing so.
    std::vector<Key> still;
    if (scene == lastScene) std::ranges::set_intersection(sorted, lastKeys, std::back_inserter(still));
    // In the first frame of a scene nothing is still, in the second the still models are known,
    // and in the third they are the same again, so the picture can be made. Models that move
    // beside them do not prevent this.
    const bool settled = !still.empty() && still == lastStill;
    // From here on the "last" fields describe the current frame. The check for a fitting picture
    // and Make both rely on that.
    lastScene = scene;
    lastKeys = std::move(sorted);
    lastStill = std::move(still);

    // A picture stays kept while the view or the models are elsewhere, since they may come back to it.
    const bool fits = !heldKeys.empty() && scene == heldScene && std::ranges::includes(lastKeys, heldKeys);
    // A picture that fits is used as it is, even if more models have come to rest since; those are
    // drawn each frame until the picture no longer fits.
    if (!fits && !(settled && Make(painter, list, scene, background, sky))) return false;
    // A failed copy sets `refused`, which ends further attempts at the top of Lay, and gives the
    // buffers back.
    if (!CopyTo(painter)) {
        refused = true;
        held.reset();
        heldKeys.clear();
        return false;
    }
    std::map<Key, int> inPicture;
    for (const Key& key : heldKeys) ++inPicture[key];
    std::vector<DrawList::PlacedMesh> rest;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Equal models are counted, not just looked up: with one copy in the picture and two in
        // the list, the first is left out and the second is drawn.
        const auto found = inPicture.find(keys[i]);
        if (found == inPicture.end() || found->second-- <= 0) rest.push_back(list.solid[i]);
    }
    list.solid = std::move(rest);
    ++laid;
    return true;
}

bool StillPicture::Make(const DevicePainter& painter, const DrawList& list, std::span<const std::uint32_t> scene,
                        std::optional<Color> background, std::span<const Color> sky) {
    std::map<Key, int> wanted;
    for (const Key& key : lastStill) ++wanted[key];
    std::vector<DrawList::PlacedMesh> chosen;
    std::size_t triangles = 0;
    for (const DrawList::PlacedMesh& placed : list.solid) {
        if (const auto found = wanted.find(KeyOf(placed)); found != wanted.end() && found->second-- > 0) {
            chosen.push_back(placed);
            triangles += placed.mesh->Triangles(placed.level);
        }
    }
    const std::optional<GLenum> format = DepthFormatOf(painter.surface.framebuffer);
    // Returning here leaves the picture held so far and its keys as they were, so they still
    // belong together.
    if (triangles < kFewestTriangles || !format) return false;

    const glm::ivec2 size = glm::round(painter.viewport.Size());
    if (!held || held->size != size || held->depthFormat != *format) held.emplace(size, *format);
    DevicePainter inner{{held->framebuffer, size}, {{}, size}};
    // The copy overwrites the whole viewport, so the background and the sky have to be in the
    // picture as well.
    inner.Clear(background);
    inner.SetView(list.view.matrix, true);
    inner.DrawSolid(chosen, list.view);
    if (!sky.empty()) inner.DrawSky(sky);
    inner.Flush();
    // The keys are those of `chosen`, since the still models are all in the current list.
    heldKeys = lastStill;
    heldScene.assign(scene.begin(), scene.end());
    return true;
}

bool StillPicture::CopyTo(const DevicePainter& painter) const {
    const glm::ivec2 low = glm::round(painter.viewport.min), size = held->size;
    // Clears errors left by earlier calls, so that the check at the end speaks for the copy alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, held->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, painter.surface.framebuffer);
    // A scissor would clip the copy. The test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    const GLbitfield stencil = held->depthFormat == GL_DEPTH24_STENCIL8 ? GL_STENCIL_BUFFER_BIT : 0;
    // Both areas are of the same size, and GL allows depth and stencil to be copied with
    // GL_NEAREST only.
    glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, low.x + size.x, low.y + size.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | stencil, GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace zorvers
