#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "tutorial/tutorial_states.h"

namespace zorvers {

class Button;

/// Leads a new player through the game. It exists only while the tutorial runs.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;
    static inline TutorialStates CurrentTutorialState = TutorialStates::EndOfTutorial;
    static inline int TutorialStep = 0;
    static inline bool increasedHealth = false;
    /// Fires when a stage starts.
    static inline Event<> OnTutorialEvent;

    bool TrapPlaced = false;
    Ref<Object> tutorialProgress;
    Ref<Object> blackGo, CardAwardGO;

    static void PlayableControl(double time);
    static void PlayableControl(float speed, double time);

    static bool CheckStateAndStep(TutorialStates state, int step) {
        return CurrentTutorialState == state && TutorialStep == step;
    }
    void SetNextState(TutorialStates state);
    void SetNextStep(int step, const std::string& milestone);
    void SetNextStateAndNextStep(TutorialStates state, int step, const std::string& milestone);
    /// SetNextStep, then ProcessState.
    void ChangeStep(int step, const std::string& milestone);
    void SendAnalytics(const std::string& milestone);
    /// Starts the current stage in a scene whose data is ready.
    void InitTutorial();
    void ProcessState();
    void AfterCollect();
    void WitchRoomUnselect();
    void RemoveObjectWhenConnectionLost();

    void PlaySoundSingle(const std::string& clipName);
    void DestroyScreenSkip();
    void ShowHint(const std::string& key, Vec2 position);
    void DestroyHint();
    void InstantiateHelperPointer(Ref<Object> parent, Vec3 position, Quat rotation, Vec3 scale);
    void InstantiateHelperPointer(Ref<Object> parent, Vec2 position, Vec2 anchorMax, Vec2 anchorMin, Vec3 scale);
    void InstantiateHelperPointer(Ref<Object> parent, Vec2 position, Vec2 anchorMax, Vec2 anchorMin, Vec3 scale,
                                  Vec3 rotation);
    void DestroyCloneHelperPointer();
    void CreateBlackScreen(Ref<Object> parent);
    void DestroyBlackScreen();
    void ClearHint();
    void CreateHiglight();
    void CreateItemHighlight();
    void CreateJoystickHintButton();
    void CreateWallJumpHintTrigger();
    void CreateChainHintTrigger();
    void CreateChainHintTriggerInValidation(Vec3 position);
    void CreateTrapDamageHintTrigger();

    Ref<Button> CastleWitchButtonClone(Ref<Button> witchButton);
    void CastleAttackButtonClone();
    void ThirdAttackButtonClone();
    void FourthAttackButtonClone();
    void RetryFourthAttackButtonClone();
    void SingleButtonClone();
    void ThirdSingleButtonClone();
    void RetryThirdSingleButtonClone();
    void FourthSingleButtonClone();
    void RemoveElixirCanvas();
};

}  // namespace zorvers
