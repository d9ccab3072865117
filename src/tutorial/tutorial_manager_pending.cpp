#include "tutorial/tutorial_manager.h"

namespace zorvers {

// These do nothing yet: they stand in until the hints, the pointing hand and the guided taps are built, so that their
// callers link.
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
void TutorialManager::JoystickHint() {}
void TutorialManager::DestroyJoystickHintButton() {}
void TutorialManager::DestroyChainHintButton() {}
void TutorialManager::CreateViewHint() {}
void TutorialManager::CreateOptionsDialog() {}
void TutorialManager::DestroyOptions() {}
void TutorialManager::SelectRoom(bool, const std::string&, bool, bool, bool) {}
void TutorialManager::WitchRoomUnselect() {}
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
