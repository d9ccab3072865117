/*
 * Draws a sprite as a single quad and lets model descriptions place one with the "sprite" keyword.
 * AddSprite checks the line and fills in the renderer, and Submit takes the quad's half size from
 * LocalBounds, so the box and the picture agree on the size.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/model.h"
#include "platform/render/palette.h"

namespace zorvers {
namespace {

constexpr float kSpriteUnitsPerWorldUnit = 100;

void AddSprite(Object& node, const DataLine& line, Object&) {
    line.AllowKeys({"at", "rot", "name", "size", "color", "order"});
    for (std::size_t i = 1; i < line.args.size(); ++i) line.Arg(i).Choice({"facing", "add"});
    const Sprite sprite = Sprite::Find(line.Arg(0).Text());
    if (!sprite) line.Arg(0).Fail("there is no such sprite");
    auto& renderer = ModelKeyword::Place(node, line).Add<SpriteRenderer>(sprite, line.Get("size", Vec2{}));
    if (const auto color = line.Find("color")) renderer.tint = Palette{}.Read(*color).top;
    renderer.facesCamera = line.Flag("facing");
    renderer.additive = line.Flag("add");
    renderer.order = line.Get("order", 0);
}

const ModelKeyword spriteKeyword{"sprite", AddSprite};

}  // namespace

std::optional<Bounds> SpriteRenderer::LocalBounds() const {
    // A sprite of 200 by 100 without a size of its own becomes 2 by 1 world units, so half is (1,
    // 0.5, 0).
    const Vec3 half{(size == Vec2{} ? sprite.Size() / kSpriteUnitsPerWorldUnit : size) / 2.f, 0};
    return Bounds{-half, half};
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite) return;
    const Mat4& world = Owner().WorldMatrix();
    const Vec3 half = LocalBounds()->max;
    // Facing the camera drops the object's rotation but keeps its scale, which is the length of
    // the matrix column.
    const Vec3 right = facesCamera ? list.view.right * glm::length(world[0]) : Vec3{world[0]};
    const Vec3 up = facesCamera ? list.view.up * glm::length(world[1]) : Vec3{world[1]};
    list.Begin({&sprite.Pixels(), world[3], additive, order});
    list.AddQuad(world[3], right * half.x, up * half.y, tint);
}

}  // namespace zorvers
