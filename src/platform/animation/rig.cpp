/*
 * Samples clips into poses, mixes poses and writes the result to the nodes of a model. A pose has
 * one entry per slot, and a slot is one property of one node; slots are only ever added, so their
 * indices stay good. Poses hold what clips ask relative to rest, and Apply joins that with the
 * rest values kept on the nodes. An older pose may be shorter than the slot list, and ValueIn
 * reads the gap as none.
 */
#include "platform/animation/rig.h"

#include "platform/scene/guard.h"

namespace zorvers {
namespace {

using Mode = Property::Mode;

Vec4 Combine(Mode mode, Vec4 rest, Vec4 value) {
    if (mode == Mode::Offset) return rest + value;
    if (mode == Mode::Factor) return rest * value;
    if (mode != Mode::Turn) return value;
    // A Vec4 holds w last while Quat takes it first. The turn is given as Euler angles and applied
    // in the frame of the rest rotation.
    const Quat turned = Quat{rest.w, rest.x, rest.y, rest.z} * Euler(Vec3{value});
    return {turned.x, turned.y, turned.z, turned.w};
}

std::optional<Vec4> ValueIn(const Pose& pose, std::size_t slot) {
    return slot < pose.size() ? pose[slot] : std::nullopt;
}

}  // namespace

int Rig::SlotOf(Object& node, const Property& property) {
    const Vec4 now = property.read(node);
    RestPose& rest = node.GetOrAdd<RestPose>();
    // try_emplace leaves rest values alone that another rig has noted already; taking `now`
    // instead could make a driven value the rest.
    rest.values.try_emplace(&property, RestPose::Values{now, now});
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (slots[i].node == &rest && slots[i].property == &property) return i;
    }
    slots.push_back({rest, &property});
    return static_cast<int>(slots.size()) - 1;
}

const std::vector<int>& Rig::SlotsOf(Object& root, const Clip& clip) {
    // A clip is matched to nodes only the first time. Channels that fail keep -1 and aren't tried
    // again.
    const auto [found, fresh] = slotsByClip.try_emplace(&clip, clip.channels.size(), -1);
    for (std::size_t i = 0; fresh && i < clip.channels.size(); ++i) {
        Guarded(&root, [&, &indices = found->second] {
            const Clip::Channel& channel = clip.channels[i];
            if (const Ref<Object> node = channel.node.FindUnder(root)) indices[i] = SlotOf(*node, *channel.property);
        });
    }
    return found->second;
}

// The value that changes nothing: 0 for what is added, 1 for a factor, the rest value for what
// replaces it.
Vec4 Rig::Neutral(const Slot& slot) const {
    const Mode mode = slot.property->mode;
    if (mode == Mode::Offset || mode == Mode::Turn || !slot.node) return Vec4{0};
    return mode == Mode::Factor ? Vec4{1} : slot.node->values.at(slot.property).rest;
}

Pose Rig::Sample(Object& root, const Clip& clip, float time) {
    // This may add slots, so it has to come before the pose is sized.
    const std::vector<int>& indices = SlotsOf(root, clip);
    Pose pose(slots.size());
    time = clip.Wrap(time);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Clip::Channel& channel = clip.channels[i];
        const auto value = indices[i] < 0 ? std::nullopt : channel.curve.At(time);
        if (!value) continue;
        std::optional<Vec4>& sum = pose[indices[i]];
        if (!sum) sum = Neutral(slots[indices[i]]);
        const Mode mode = channel.property->mode;
        for (int axis = 0; axis < 4; ++axis) {
            if (channel.axis >= 0 && channel.axis != axis) continue;
            const float number = channel.mirrored ? -(*value)[axis] : (*value)[axis];
            float& total = (*sum)[axis];
            // Channels on the same slot pile up: offsets 1 and 2 give 3, factors 2 and 1.5 give 3.
            // In the other modes the last channel wins.
            total = mode == Mode::Offset || mode == Mode::Turn ? total + number
                    : mode == Mode::Factor                     ? total * number
                                                               : number;
        }
    }
    return pose;
}

Pose Rig::Mix(const Pose& from, const Pose& to, float t) const {
    if (t >= 1) return to;
    if (t <= 0) return from;
    Pose pose(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto a = ValueIn(from, i), b = ValueIn(to, i);
        const Mode mode = slots[i].property->mode;
        // A switch can't be half on, so it follows the target pose from the start of the fade.
        if (mode == Mode::Switch) pose[i] = b;
        if (mode == Mode::Switch || (!a && !b)) continue;
        const Vec4 start = a.value_or(Neutral(slots[i]));
        Vec4 way = b.value_or(Neutral(slots[i])) - start;
        // Angles go the short way round: from 350 to 10 the difference of -340 becomes 20, and
        // halfway is 360.
        for (int axis = 0; (mode == Mode::Turn || mode == Mode::Angles) && axis < 3; ++axis)
            way[axis] = DeltaAngle(0, way[axis]);
        pose[i] = start + way * t;
    }
    return pose;
}

void Rig::Apply(const Pose& pose) {
    // Activating a node runs game code, which may bring new slots. What is let go comes first, because two properties
    // may stand for the same thing.
    for (const bool driving : {false, true}) {
        // Counted by index because a write can add slots, which would break iterators.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const auto value = ValueIn(pose, i);
            if (value.has_value() != driving || !slots[i].node) continue;
            if (!std::exchange(slots[i].driven, driving) && !driving) continue;
            const Property& property = *slots[i].property;
            Object& node = slots[i].node->Owner();
            RestPose::Values& values = slots[i].node->values.at(&property);
            if (const Vec4 now = property.read(node); now != values.seen) {
                for (int axis = 0; axis < 4; ++axis) {
                    // Only the axes that the game changed become the new rest. A rotation is taken
                    // whole, because the parts of a quaternion mean nothing alone.
                    if (now[axis] != values.seen[axis] || property.mode == Mode::Turn) values.rest[axis] = now[axis];
                }
                values.written.reset();
            }
            const Vec4 wanted = value ? Combine(property.mode, values.rest, *value) : values.rest;
            // A repeated value isn't written again, unless the game has changed the node since.
            if (std::exchange(values.written, wanted) == wanted) continue;
            property.write(node, wanted);
            // Read back because a node may not keep what it was given: an alpha of 1.3 is clamped
            // to 1, and would otherwise look like a change by the game.
            values.seen = property.read(node);
        }
    }
}

}  // namespace zorvers
