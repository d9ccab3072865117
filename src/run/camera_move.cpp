#include "land/editor/defense.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace zorvers {
namespace {

/// Glides the camera for the length of its state: `do CameraMove [from=x,y,z] to=x,y,z [hold=share] [limited]`.
/// Unlike a clip it can start wherever the camera is, and it lets go as soon as root motion is switched on.
class CameraMove : public StateBehaviour {
public:
    explicit CameraMove(const DataLine& line)
        : to(line["to"].AsVec3()), hold(line.Get("hold", 0.f)), limited(line.Flag("limited")) {
        if (const auto given = line.Find("from")) fixedStart = given->AsVec3();
    }

    void OnStateEnter(Animator& animator, const StateInfo&) override {
        from = fixedStart.value_or(animator.Owner().Position());
        // The follow camera takes over here, and keeps to the editor's limits.
        if (limited && Defense::instance) {
            const Vec2 limit{Defense::instance->panXLimitWhenZoomIsMax, Defense::instance->panYLimitWhenZoomIsMax};
            to = {glm::clamp(Vec2{to}, -limit, limit), to.z};
        }
    }

    void OnStateUpdate(Animator& animator, const StateInfo& state) override {
        if (animator.applyRootMotion) return;
        animator.Owner().SetPosition(Lerp(from, to, glm::smoothstep(hold, 1.f, state.normalizedTime)));
    }

private:
    std::optional<Vec3> fixedStart;
    Vec3 from{0}, to;
    float hold;
    bool limited;
};

const StateBehaviourKind<CameraMove> cameraMove{"CameraMove"};

}  // namespace
}  // namespace zorvers
