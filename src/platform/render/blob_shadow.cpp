/*
 * Draws a flat patch at `drop` below its object, as one quad in a group of its own.
 */
#include "platform/render/blob_shadow.h"

#include "platform/base/data_file.h"
#include "platform/render/draw_list.h"
#include "platform/render/model.h"
#include "platform/render/sprite.h"

namespace zorvers {
namespace {

constexpr Color kShade = Rgb(0x2b1a33, 0.35f);
constexpr float kGoneAtDrop = 7;
/// Keeps the patch from flickering in the ground.
constexpr float kLift = 0.03f;

const ModelKeyword shadowKeyword{"shadow", [](Object& node, const DataLine& line, Object&) {
                                     line.AllowKeys({"at", "name"});
                                     ModelKeyword::Place(node, line).Add<BlobShadow>(line.Arg(0).AsVec2());
                                 }};

}  // namespace

void BlobShadow::Submit(DrawList& list) const {
    static const Sprite patch = Sprite::Load("Particles/Shadow");
    // At a drop of 0 the nearness is 1, at 3.5 it is 0.5, and from 7 on it is 0, where AddQuad
    // leaves the patch out.
    const float nearness = 1 - Clamp01(drop / kGoneAtDrop), scale = glm::length(Owner().WorldMatrix()[1]);
    const Vec2 half = size * scale * Lerp(0.25f, 0.5f, nearness);
    const Vec3 center = Owner().Position() + kUp * (kLift * scale - drop);
    // Order -1 puts it beneath blended things of order 0, whatever their depth.
    list.Begin({.texture = &patch.Pixels(), .center = center, .order = -1});
    // World axes keep it level.
    list.AddQuad(center, kRight * half.x, kForward * half.y, kShade.WithAlpha(kShade.a * nearness * tint.a));
}

}  // namespace zorvers
