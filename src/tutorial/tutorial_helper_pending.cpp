#include "platform/animation/animator.h"
#include "tutorial/tutorial_helper.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void TutorialHelper::DestroyGoblin() {}
void TutorialHelper::SkipGoblin(const std::string&, Vec2) {}
void TutorialHelper::SetPlayableDirectorTime(double) {}
void TutorialHelper::FirstAttackOnClick() {}
void TutorialHelper::GiveMeFive() {}
Ref<Animator> TutorialHelper::GetWitchAnimator() { return {}; }
Ref<Animator> TutorialHelper::GetZorverAnimator() { return {}; }

}  // namespace zorvers
