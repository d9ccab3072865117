#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/motion_file.h"
#include "platform/animation/rig.h"
#include "platform/animation/state_behaviour.h"

namespace zorvers {

/// A component beside an animator that takes its root motion, instead of letting it move the object.
class RootMotionReceiver {
public:
    /// This frame's way, in world space.
    virtual void OnRootMotion(Vec3 delta) = 0;

protected:
    ~RootMotionReceiver() = default;
};

/// Runs the state machine of a motion file on its object's tree. States change at once; only the pose fades over.
/// Deactivation resets it, without exit calls, and it takes no orders while its object is inactive. Merely disabled,
/// it stands still and takes them.
class Animator : public Component {
public:
    float speed = 1;
    bool applyRootMotion = false;

    explicit Animator(std::string_view motionPath) : Animator(MotionFile::Load(motionPath)) {}
    explicit Animator(const MotionFile& file) { SetController(file); }

    /// Starts afresh with another file.
    void SetController(std::string_view motionPath) { SetController(MotionFile::Load(motionPath)); }
    void SetController(const MotionFile& newFile);
    const MotionFile& File() const { return *file; }

    /// An unknown parameter is logged as an error. A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// One step of `delta` seconds towards `target`, which is nearly reached after `dampTime`.
    void DampFloat(std::string_view name, float target, float dampTime, float delta);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }

    /// Goes to a state now, with exit and enter calls. Throws AssetError for an unknown one.
    void Play(std::string_view stateName, float fadeSeconds = 0);
    StateInfo Current() const;
    bool IsIn(std::string_view stateName) const { return state == file->StateIndex(stateName); }
    std::optional<float> ClipLength(std::string_view clipName) const;

    /// The same on every machine, and never 0.
    static int Hash(std::string_view text);

    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class DeactivationWatch;

    /// The one or two clips that make up the state's pose.
    struct Blend {
        const Clip *first, *second;
        float share;

        float Length() const { return Lerp(first->length, second->length, share); }
    };
    /// Made when first needed, so that a clone gets its own.
    struct Behaviours : std::map<int, std::vector<std::shared_ptr<StateBehaviour>>> {
        Behaviours() = default;
        // A copy starts with no behaviours of its own, so the map is made anew on purpose.
        // NOLINTNEXTLINE(bugprone-copy-constructor-init,readability-redundant-member-init)
        Behaviours(const Behaviours& /*other*/) : map() {}
    };

    void Reset();
    std::optional<int> Find(std::string_view name) const;
    Blend CurrentBlend() const;
    bool Take(const MotionFile::Transition& transition, bool fromAny);
    void Enter(int next, float fadeSeconds);
    void Tell(void (StateBehaviour::*call)(Animator&, const StateInfo&));
    void Move(const Blend& blend, float from, float to);

    const MotionFile* file = nullptr;
    std::vector<float> values;
    Behaviours behaviours;
    Rig rig;
    std::optional<Pose> shown;
    Pose fadingFrom;
    int state = 0;
    float rounds = 0, fadeLength = 0, fadeTime = 0;
    bool entered = false, fresh = true;
    /// Counts the changes of state, so that a frame can tell when game code made one.
    int changes = 0;
};

}  // namespace zorvers
