#include "platform/animation/animator.h"
#include "platform/base/random.h"

namespace zorvers {

namespace {

/// Picks the next flight of the dragon in the scenery.
class Dragon : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo&) override {
        animator.SetTrigger(Random().Range(0, 2) == 0 ? "Pass" : "Mountain");
    }
};

const StateBehaviourKind<Dragon> kind{"Dragon"};

}  // namespace

}  // namespace zorvers
