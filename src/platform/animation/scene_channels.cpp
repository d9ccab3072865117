/*
 * Gives clips the channels for a node's place, turn, size, switches and collider, and those that
 * call operations, set animator parameters or start other clips. The first sort pairs a read with
 * a write, and its mode says how a clip's number meets the rest value. The second sort takes a
 * text, often in two halves around a colon, and acts on it without reading or restoring anything.
 */
#include "platform/animation/animator.h"
#include "platform/animation/channel_kind.h"
#include "platform/animation/clip_player.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"

namespace zorvers {
namespace {

using Mode = Property::Mode;

// A rectangle's anchored place outlasts a change of the window's size, which its position does not.
Vec4 ReadPosition(Object& node) {
    const Vec3 position = node.LocalPosition();
    return {node.HasRect() ? node.Ui().AnchoredPosition() : Vec2{position}, position.z, 0};
}

void WritePosition(Object& node, Vec4 value) {
    // The local position goes first and brings the z. The anchored place comes after it, so that
    // it settles x and y.
    node.SetLocalPosition(value);
    if (node.HasRect()) node.Ui().SetAnchoredPosition(value);
}

Vec4 ReadRotation(Object& node) {
    const Quat rotation = node.LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// A round collider's size is its diameter, and a capsule's y its height.
Vec4 ReadColliderSize(Object& node) {
    // A sphere of radius 0.5 reads as 1 on each axis, and WriteColliderSize halves x to get the
    // radius back. On writing, a sphere heeds only x, and a capsule only x and y.
    if (const auto* box = node.Peek<BoxCollider>()) return {box->Size(), 0};
    if (const auto* sphere = node.Peek<SphereCollider>()) return Vec4{2 * sphere->Radius()};
    const auto& capsule = Needed<CapsuleCollider>(node, "a collider");
    return {2 * capsule.Radius(), capsule.Height(), 2 * capsule.Radius(), 0};
}

void WriteColliderSize(Object& node, Vec4 size) {
    if (auto* box = node.Peek<BoxCollider>()) return box->SetSize(size);
    if (auto* sphere = node.Peek<SphereCollider>()) return sphere->SetRadius(size.x / 2);
    auto& capsule = Needed<CapsuleCollider>(node, "a collider");
    capsule.SetRadius(size.x / 2);
    capsule.SetHeight(size.y);
}

Collider& ColliderOf(Object& node) { return Needed<Collider>(node, "a collider"); }

/// "Name:rest" as its two halves.
std::pair<std::string, std::string> Halves(const DataValue& value) {
    const std::string& text = value.Text();
    const std::size_t colon = text.find(':');
    // `Hit:3` gives `Hit` and `3`. Only the first colon splits, so later ones stay in the second
    // half; without a colon the second half is empty.
    return {text.substr(0, colon), colon == std::string::npos ? "" : text.substr(colon + 1)};
}

bool CallOn(const Object& object, std::string_view name, const OperationArgument& argument) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).IsDestroyed()) continue;
        for (const NamedOperation& operation : object.ComponentAt(i).Operations()) {
            if (operation.name != name) continue;
            operation.run(argument);
            // Returns right after the operation, so the loop never goes on over components that it
            // may have changed. Only the first match runs.
            return true;
        }
    }
    return false;
}

bool CallBelow(const Object& object, std::string_view name, const OperationArgument& argument) {
    return std::ranges::any_of(object.Children(), [&](const Ref<Object>& child) {
        // Depth first: a child is asked before its own children, and those before its next
        // sibling. The search ends at the first that has the operation.
        return CallOn(*child, name, argument) || CallBelow(*child, name, argument);
    });
}

void Call(Object& node, const DataValue& text) {
    auto [name, rest] = Halves(text);
    // The mark belongs to the name, before any colon, as in `Open?:2`. It silences the failure
    // when nothing has the operation.
    const bool optional = name.ends_with('?');
    if (optional) name.pop_back();
    // The operation gets the second half both as a number and as text; the number is 0 where the
    // text is none.
    const OperationArgument argument{ParseInt(rest).value_or(0), rest};
    // The node itself comes first, then its parents up to the root, and only then what lies below
    // it. The nearest owner above therefore wins over any below.
    for (Ref<Object> above = node; above; above = above->Parent()) {
        if (CallOn(*above, name, argument)) return;
    }
    if (!CallBelow(node, name, argument) && !optional)
        text.Fail("nothing around " + node.Path() + " has this operation");
}

void SetParameter(Object& node, const DataValue& text) {
    const auto [name, rest] = Halves(text);
    // `open` and `open:on` set 1, `open:off` sets 0 and `speed:2.5` sets 2.5.
    const auto number = rest.empty() || rest == "on" ? 1.f : rest == "off" ? 0.f : ParseFloat(rest);
    if (!number) text.Fail("needs a number, on or off");
    Needed<Animator>(node, "an animator").SetFloat(name, *number);
}

void PlayOther(Object& node, const DataValue& text) {
    // An animator takes the text as its own to play, even if the node has a clip player too.
    if (auto* animator = node.Peek<Animator>()) return animator->Play(text.Text());
    Needed<ClipPlayer>(node, "a clip player or an animator").Restart(text.Text());
}

const ChannelKind position{"pos", {Mode::Offset, 3, ReadPosition, WritePosition}, {"x", "y", "z"}};
// Shares its functions with `pos` but replaces the rest position instead of adding to it. The two
// are separate properties with separate rest values, which is why Rig::Apply lets go of one before
// it drives the other.
const ChannelKind place{"at", {Mode::Value, 3, ReadPosition, WritePosition}};
// Reads and writes a quaternion, while the clip's three numbers are Euler angles; the rig joins
// the two for this mode. `facing` below sets the angles outright.
const ChannelKind rotation{"rot",
                           {Mode::Turn, 3, ReadRotation,
                            [](Object& node, Vec4 q) {
                                node.SetLocalRotation({q.w, q.x, q.y, q.z});
                            }},
                           {"rx", "ry", "rz"}};
const ChannelKind facing{"facing",
                         {Mode::Angles, 3,
                          [](Object& node) {
                              return Vec4{node.LocalEuler(), 0};
                          },
                          [](Object& node, Vec4 angles) { node.SetLocalEuler(angles); }}};
// A factor on the rest scale: 1.2 on a node at scale 2 gives 2.4, so one clip fits nodes of
// different sizes.
const ChannelKind scale{"scale",
                        {Mode::Factor, 3,
                         [](Object& node) {
                             return Vec4{node.LocalScale(), 0};
                         },
                         [](Object& node, Vec4 value) { node.SetLocalScale(Vec3{value}); }},
                        {"sx", "sy", "sz"}};
const ChannelKind size{"size",
                       {Mode::Offset, 2,
                        [](Object& node) {
                            return Vec4{node.Ui().SizeDelta(), 0, 0};
                        },
                        [](Object& node, Vec4 value) { node.Ui().SetSizeDelta(value); }},
                       {"width", "height"}};
// Any number but 0 switches the node on.
const ChannelKind active{"active",
                         {Mode::Switch, 1, [](Object& node) { return Vec4(node.Active()); },
                          [](Object& node, Vec4 on) { node.SetActive(on.x != 0); }}};
const ChannelKind collider{"collider",
                           {Mode::Switch, 1, [](Object& node) { return Vec4(ColliderOf(node).Enabled()); },
                            [](Object& node, Vec4 on) { ColliderOf(node).SetEnabled(on.x != 0); }}};
const ChannelKind colliderSize{"colliderSize", {Mode::Value, 3, ReadColliderSize, WriteColliderSize}};
const ChannelKind colliderCenter{"colliderCenter",
                                 {Mode::Offset, 3,
                                  [](Object& node) {
                                      return Vec4{ColliderOf(node).Center(), 0};
                                  },
                                  [](Object& node, Vec4 center) { ColliderOf(node).SetCenter(center); }}};
const ChannelKind call{"call", Call};
const ChannelKind set{"set", SetParameter};
const ChannelKind play{"play", PlayOther};

}  // namespace
}  // namespace zorvers
