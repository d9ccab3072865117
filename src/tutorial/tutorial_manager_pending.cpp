/*
 * Hands three of the manager's static values to ResetAtLaunch and gives empty bodies to a group of
 * its methods, so a call to one of those returns at once and changes nothing.
 */
#include "platform/scene/engine.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {
// Static members outlive the manager object, so destroying it does not clear them; a new one to be
// reset has to be listed here too.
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

}  // namespace zorvers
