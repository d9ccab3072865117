#pragma once

#include "tutorial/tutorial_manager.h"

namespace zorvers {

/// Whether the tutorial is at one of its stages with a guided run.
inline bool IsTutorialRun() {
    using enum TutorialStates;
    const TutorialStates stage = TutorialManager::CurrentTutorialState;
    return TutorialManager::instance && (stage == FirstAttack || stage == DefenseDesign || stage == SecondAttack ||
                                         stage == ThirdAttack || stage == RetryThirdAttack);
}

}  // namespace zorvers
