#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/animation/clip.h"

namespace zorvers {

class RestPose;

/// What clips ask of each property that a rig has met. None: it is left at rest.
using Pose = std::vector<std::optional<Vec4>>;

/// Ties clips to the nodes of one model.
class Rig {
public:
    /// Logs an error, once, for each channel that does not fit the model.
    Pose Sample(Object& root, const Clip& clip, float time);
    Pose Mix(const Pose& from, const Pose& to, float t) const;
    /// Also puts back to rest what the pose before drove and this one does not.
    void Apply(const Pose& pose);

private:
    struct Slot {
        Ref<RestPose> node;
        const Property* property;
        bool driven = false;
    };

    const std::vector<int>& SlotsOf(Object& root, const Clip& clip);
    int SlotOf(Object& node, const Property& property);
    Vec4 Neutral(const Slot& slot) const;

    std::vector<Slot> slots;
    /// For each channel; negative where the node is missing.
    std::map<const Clip*, std::vector<int>> slotsByClip;
};

/// A node's values without any clip. They live on the node, so that all its players and its clones agree on them.
class RestPose : public Component {
private:
    friend class Rig;

    struct Values {
        Vec4 rest;
        /// How the node read after the last write. Any difference is the game's doing, and becomes the rest value.
        Vec4 seen;
        std::optional<Vec4> written;
    };
    std::map<const Property*, Values> values;
};

}  // namespace zorvers
