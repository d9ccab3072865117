#include "platform/scene/engine.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {
const ResetAtLaunch statics{TutorialManager::CurrentTutorialState, TutorialManager::TutorialStep,
                            TutorialManager::increasedHealth};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
void TutorialManager::PlayableControl(double) {}
void TutorialManager::PlayableControl(float, double) {}
void TutorialManager::SetNextState(TutorialStates) {}
void TutorialManager::SetNextStep(int, const std::string&) {}
void TutorialManager::SetNextStateAndNextStep(TutorialStates, int, const std::string&) {}
void TutorialManager::ChangeStep(int, const std::string&) {}
void TutorialManager::SendAnalytics(const std::string&) {}
void TutorialManager::PlaySoundSingle(const std::string&) {}
void TutorialManager::DestroyScreenSkip() {}
void TutorialManager::InitTutorial() {}
void TutorialManager::ProcessState() {}
void TutorialManager::AfterCollect() {}
void TutorialManager::WitchRoomUnselect() {}
void TutorialManager::RemoveObjectWhenConnectionLost() {}
void TutorialManager::ShowHint(const std::string&, Vec2) {}
void TutorialManager::DestroyHint() {}
void TutorialManager::InstantiateHelperPointer(Ref<Object>, Vec3, Quat, Vec3) {}
void TutorialManager::InstantiateHelperPointer(Ref<Object>, Vec2, Vec2, Vec2, Vec3) {}
void TutorialManager::InstantiateHelperPointer(Ref<Object>, Vec2, Vec2, Vec2, Vec3, Vec3) {}
void TutorialManager::DestroyCloneHelperPointer() {}
void TutorialManager::CreateBlackScreen(Ref<Object>) {}
void TutorialManager::DestroyBlackScreen() {}
void TutorialManager::ClearHint() {}
void TutorialManager::CreateHiglight() {}
void TutorialManager::CreateItemHighlight() {}
void TutorialManager::CreateJoystickHintButton() {}
void TutorialManager::CreateWallJumpHintTrigger() {}
void TutorialManager::CreateChainHintTrigger() {}
void TutorialManager::CreateChainHintTriggerInValidation(Vec3) {}
void TutorialManager::CreateTrapDamageHintTrigger() {}
Ref<Button> TutorialManager::CastleWitchButtonClone(Ref<Button>) { return {}; }
void TutorialManager::CastleAttackButtonClone() {}
void TutorialManager::ThirdAttackButtonClone() {}
void TutorialManager::FourthAttackButtonClone() {}
void TutorialManager::RetryFourthAttackButtonClone() {}
void TutorialManager::SingleButtonClone() {}
void TutorialManager::ThirdSingleButtonClone() {}
void TutorialManager::RetryThirdSingleButtonClone() {}
void TutorialManager::FourthSingleButtonClone() {}
void TutorialManager::RemoveElixirCanvas() {}

}  // namespace zorvers
