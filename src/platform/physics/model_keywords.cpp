/*
 * Adds the collider, body and joint keywords to model files. Each handler checks the words of its
 * line, then adds components to the node and fills in their fields. Body and joint lines for a
 * node may come in either order, since both reuse a body that is already there.
 */
#include "platform/base/data_file.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/render/model.h"

namespace zorvers {
namespace {

void CheckFlags(const DataLine& line, std::size_t first, std::initializer_list<std::string_view> known) {
    // The chosen index is dropped; the call is there for its check of the word.
    for (std::size_t i = first; i < line.args.size(); ++i) line.Arg(i).Choice(known);
}

Collider& AddShape(Object& node, const DataLine& line) {
    const Vec3 center = line.Get("center", Vec3{0});
    // The result is the position in this list, so the names must stay in the order of the cases
    // below.
    switch (line.Arg(0).Choice({"box", "sphere", "capsule"})) {
        case 0: line.AllowKeys({"center", "size"}); return node.Add<BoxCollider>(line.Get("size", Vec3{1}), center);
        case 1: line.AllowKeys({"center", "radius"}); return node.Add<SphereCollider>(line.Get("radius", 0.5f), center);
        default:
            line.AllowKeys({"center", "radius", "height", "axis"});
            return node.Add<CapsuleCollider>(line.Get("radius", 0.5f), line.Get("height", 2.f), center,
                                             line.Get("axis", kUp));
    }
}

void AddCollider(Object& node, const DataLine& line, Object&) {
    // Starts at 1, because word 0 is the shape.
    CheckFlags(line, 1, {"trigger", "off"});
    Collider& collider = AddShape(node, line);
    collider.SetTrigger(line.Flag("trigger"));
    collider.SetEnabled(!line.Flag("off"));
}

void AddBody(Object& node, const DataLine& line, Object&) {
    CheckFlags(line, 0, {"kinematic", "weightless", "lockRotation", "lockZ", "sleeps"});
    line.AllowKeys({"mass", "friction", "bounce", "damping", "angularDamping"});
    // A joint line may have made this body already. Each field below is written even when its key
    // is absent, so the defaults replace earlier values.
    Body& body = node.GetOrAdd<Body>();
    body.mass = line.Get("mass", 1.f);
    // Impulses are divided by the mass. An absent key gives 1 and passes.
    if (body.mass <= 0) line["mass"].Fail("needs to be above 0");
    body.friction = line.Get("friction", 0.f);
    body.bounce = line.Get("bounce", 0.f);
    body.damping = line.Get("damping", 0.f);
    body.angularDamping = line.Get("angularDamping", 0.f);
    body.kinematic = line.Flag("kinematic");
    body.useGravity = !line.Flag("weightless");
    body.lockRotation = line.Flag("lockRotation");
    body.lockZ = line.Flag("lockZ");
    body.maySleep = line.Flag("sleeps");
}

void AddJoint(Object& node, const DataLine& line, Object& root) {
    line.AllowKeys({"to", "anchor", "low", "high"});
    node.GetOrAdd<Body>();
    Joint& joint = node.Add<Joint>();
    joint.anchor = line.Get("anchor", Vec3{0});
    // Giving either bound makes the joint limited, and then both are read.
    if (line.Find("low") || line.Find("high")) joint.limits = {line["low"].AsVec3(), line["high"].AsVec3()};
    if (const auto name = line.Find("to")) {
        // The search starts at the root, so the other node need not be above this one. It gets a
        // body here if it has none yet.
        const Ref<Object> other = root.FindDeep(name->Text());
        if (!other) name->Fail("names no node");
        joint.connected = other->GetOrAdd<Body>();
    }
}

const ModelKeyword collider{"collider", AddCollider};
const ModelKeyword body{"body", AddBody};
const ModelKeyword joint{"joint", AddJoint};

}  // namespace
}  // namespace zorvers
