#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/animation/curve.h"

namespace zorvers {

/// How a clip names a node: "." for the player's object, or names at any depth such as "Body/Arm".
struct NodeName {
    std::string path;
    std::string place;
    bool optional = false;

    /// Throws AssetError when a node that is not optional is missing.
    Ref<Object> FindUnder(Object& root) const;
};

/// Curves and moments for the nodes of a model; see docs/motion.md.
class Clip {
public:
    struct Channel {
        NodeName node;
        const Property* property = nullptr;
        int axis = 0;
        bool mirrored = false;
        Curve curve;
    };
    struct Moment {
        float time = 0;
        NodeName node;
        const ChannelKind::Action* action = nullptr;
        DataValue text;
    };

    std::string name;
    float length;
    bool loop;
    std::vector<Channel> channels;
    std::vector<Moment> moments;

    Clip(std::string name, float length, bool loop, std::span<const DataLine> lines);

    /// These take times that run on past the end.
    float Wrap(float time) const { return loop ? Repeat(time, length) : Clamp(time, 0, length); }
    /// How far root motion has carried the model, in its own space.
    Vec3 Travel(float time) const;
    /// Runs the moments after `from` up to `to`, in either direction, for as long as `goOn` holds.
    void RunMoments(Object& root, float from, float to, bool includeFrom, const std::function<bool()>& goOn) const;

    void CheckNodes(Object& root) const;

private:
    void Read(const DataLine& line);

    std::optional<Curve> travel;
};

}  // namespace zorvers
