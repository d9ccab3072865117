#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "tutorial/tutorial_states.h"

namespace zorvers {

class Button;
class Room;
class DeadBody;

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

    // Guided taps, hints and the pointing hand. The tools are made from the templates named here.
    std::string HintTransform = "Tutorial/Hint", TutorialHelpPointer = "Tutorial/HelperPointer",
                ItemHighlight = "Tutorial/ItemHighlight", ViewHint = "Tutorial/ViewHint",
                HighlightTransform = "Tutorial/DeviceHolding", JumpHintButton = "Tutorial/JumpHint",
                JoystickHintGO = "Tutorial/JoystickHint", ChainHintGO = "Tutorial/ChainHint",
                WallJumpHintGO = "Tutorial/WallJumpHint", TrapDamageHintGO = "Tutorial/TrapDamageHint",
                CardDraging = "Tutorial/CardDragging", DeadBodyTemplate = "Prefabs/DeadBody";
    Ref<Object> hintTransformClone, helperPointerClone, mainCameraHolder;
    Ref<Button> cloneButton, witchButtonClone, attackModeButtonClone, singleModeButtonClone;
    /// The real controls of the guided taps; looked up where they are missing.
    Ref<Button> attackModeButton, singleLevelButton, singleAttackButton, castleOptionsButton;
    Ref<Object> castleOptionsButtonClone, optionRectClone;
    Ref<Object> jumpHelperGO, wallJumpHintTriggerGO, chainHintTriggerGO, trapDamageHintTriggerGO;
    Ref<Object> jumpHintButton, joystickHintGO, chainHintGO, wallJumpHintGO;
    Ref<Button> deviceHoldingBtn;
    bool joystickHintShow = false, enteredChain = false;
    float lastInputTime = 0, showJoystickHintDelay = 3;
    std::vector<Ref<Object>> rooms;
    Ref<Room> currentRoom;

    void ShowHint(const std::string& key, Vec2 position, Vec2 anchorMax, Vec2 anchorMin);
    Ref<Button> InstantiateCloneButton(Ref<Button> mainButton);
    void DestroyInventoryButton();
    void DropItemHint();
    void CreateViewHint();
    void CreateJumpHintButton();
    void DestroyJumpHintButton();
    void CreateWallJumpHintButton();
    void DestroyCrouchHintGO();
    void CreateChainHintButton();
    void DestroyChainHintButton();
    void CreateTrapDamageHintButton();
    void JoystickHint();
    void DestroyJoystickHintButton();
    void DestroyWallHintTrigger();
    void DestroyTrapDamageHintTrigger();
    void HideHealthAndScuccessRate();
    void ShowHolingDeviceBtn();

    void InventoryButtonClone();
    void SaveButtonClone();
    void ValidateButtonClone();
    void BackToCastleButtonClone();
    void SelectRoom(bool animatorSetTrigger, const std::string& trigger, bool openConstruction, bool witchRoom,
                    bool fastOpenDoor);
    void BeforeCompletionOfTraining();
    Ref<DeadBody> GoblinDeadBody();
    Ref<Object> GetBaseRoom(const std::string& roomName);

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

private:
    void DelayBeforeClickOnAttackSingle();
    void AttackModeTap(std::string_view hint, bool backToCastle, void (TutorialManager::*levelTap)());
    void LevelTap(std::string_view name, void (TutorialManager::*healthTap)(), bool buysHealth);
    void PickHealthSingleAttackButton();
    void PickHealthSingleAttack3Button();
    void PickHealthSingleAttackRetry3Button();
    void HealthTap(bool hand, TutorialStates state, const std::string& milestone);
    void AddOrderSingleMode();
    void AddOrderThirdMode();
    void AddOrderRetryFourthMode();
    void AddOrderPickHealth();
    /// The hand on the middle of the top edge of a control, beside it in its parent.
    void PointAt(Object& control);
    /// Own sorting above a covering black screen.
    static void LiftAbove(Object& control, int order);
};

}  // namespace zorvers
