/*
 * Gives clips the channels for how a node looks: its tint, flash, graphic colour, alpha, image
 * fill and camera angle. Each one pairs a function that reads the present value as a Vec4 with one
 * that writes it back, so a rig can note the rest value before it drives the node.
 */
#include "platform/animation/channel_kind.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace zorvers {
namespace {

using Mode = Property::Mode;

Vec4 ToNumbers(Color colour) { return {colour.r, colour.g, colour.b, colour.a}; }
Color ToColour(Vec4 numbers) { return {numbers.x, numbers.y, numbers.z, numbers.w}; }

const Renderer& FirstRenderer(Object& node) {
    const Ref<Renderer> renderer = node.GetInChildren<Renderer>();
    return renderer ? *renderer : Needed<Renderer>(node, "something drawn");
}

/// A rectangle fades as a group, unless it is a lone graphic.
float* UiAlpha(Object& node) {
    // A group already on the node wins, even on a lone graphic. Otherwise a rectangle with
    // children is given a group here, and this happens on a mere read as well. Null means that the
    // node is no rectangle.
    if (auto* group = node.Peek<CanvasGroup>()) return &group->alpha;
    if (auto* graphic = node.Peek<Graphic>(); graphic && node.ChildCount() == 0) return &graphic->color.a;
    return node.HasRect() ? &node.Add<CanvasGroup>().alpha : nullptr;
}

Vec4 ReadAlpha(Object& node) {
    const float* alpha = UiAlpha(node);
    return Vec4{alpha ? *alpha : FirstRenderer(node).tint.a};
}

void WriteAlpha(Object& node, Vec4 value) {
    if (float* alpha = UiAlpha(node)) {
        *alpha = Clamp01(value.x);
        return;
    }
    // All renderers below get the same alpha, although ReadAlpha asks just the first of them.
    for (const Ref<Renderer>& renderer : node.GetAllInChildren<Renderer>()) renderer->tint.a = Clamp01(value.x);
}

/// The channel of one number in a component of the node.
template <class T>
Property Number(float T::*field, std::string_view what) {
    // The lambdas keep `what` as a view, so its text has to outlive the property, as a string
    // literal does.
    return {Mode::Value, 1, [=](Object& node) { return Vec4{Needed<T>(node, what).*field}; },
            [=](Object& node, Vec4 value) { Needed<T>(node, what).*field = value.x; }};
}

const ChannelKind tint{"tint",
                       {Mode::Colour, 4, [](Object& node) { return ToNumbers(FirstRenderer(node).tint); },
                        [](Object& node, Vec4 value) { TintTree(node, ToColour(value)); }}};
const ChannelKind flash{"flash",
                        {Mode::Colour, 4, [](Object& node) { return ToNumbers(FirstRenderer(node).flash); },
                         [](Object& node, Vec4 value) { FlashTree(node, ToColour(value)); }}};
const ChannelKind color{
    "color",
    {Mode::Colour, 4, [](Object& node) { return ToNumbers(Needed<Graphic>(node, "a graphic").color); },
     [](Object& node, Vec4 value) { Needed<Graphic>(node, "a graphic").color = ToColour(value); }}};
const ChannelKind alpha{"alpha", {Mode::Value, 1, ReadAlpha, WriteAlpha}};
const ChannelKind fill{"fill", Number(&Image::fillAmount, "an image")};
const ChannelKind fieldOfView{"fov", Number(&Camera::fieldOfView, "a camera")};

}  // namespace
}  // namespace zorvers
