#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/enums.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "tutorial/tutorial_states.h"

namespace zorvers {

class AudioSource;
class Button;
class Camera;
class DeadBody;
class Director;
class Image;
class LocalizeText;
class Room;
class SubtitleBar;

/// Leads a new player through the game. It exists only while the tutorial runs.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;
    static inline TutorialStates CurrentTutorialState = TutorialStates::EndOfTutorial;
    static inline int TutorialStep = 1;
    static inline bool increasedHealth = false;
    /// Fires when a stage starts.
    static inline Event<> OnTutorialEvent;

    /// The stages' cinematics, played by the tutorial canvas's director.
    std::string DefenseEntranceTimeline = "Tutorial/Stages/DefenseEntrance";
    std::string DefenseDesignTimeline = "Tutorial/Stages/DefenseDesign";
    std::string DefenseSuccessTimeline = "Tutorial/Stages/DefenseSuccess";
    std::string IntroducingUpgradeCardsTimeline = "Tutorial/Stages/IntroducingUpgradeCards";
    std::string IntroducingRoomsTimeline = "Tutorial/Stages/IntroducingRooms";
    /// The one-shot sounds of the cinematics, by name.
    std::vector<AudioClip> singleClips;

    bool TrapPlaced = false;
    /// Where the control bar sits when SetProperty asks for it, and on its own layer.
    Vec3 ControlsPosition{0};
    bool SetProperty = false;

    Ref<Object> tutorialProgress;
    Ref<Object> blackGo, CardAwardGO;
    Ref<Object> tutorialCanvasClone;
    Ref<Director> playableDirector;
    Ref<SubtitleBar> subtitleClone;
    std::vector<Ref<Object>> subtitlesGO;

    /// Remembered by the scene preparation; the other scene references are with the guided taps below.
    Ref<Object> gridObject;

    // --- The stage machine ---

    static bool CheckStateAndStep(TutorialStates state, int step) {
        return CurrentTutorialState == state && TutorialStep == step;
    }
    void SetNextState(TutorialStates state);
    void SetNextState(TutorialStates state, const std::string& milestone);
    void SetNextStep(int step, const std::string& milestone);
    void SetNextStateAndNextStep(TutorialStates state, int step, const std::string& milestone);
    /// SetNextStep, then ProcessState.
    void ChangeStep(int step, const std::string& milestone);
    void SendAnalytics(const std::string& milestone);
    /// Starts the current stage in a scene whose data is ready.
    void InitTutorial();
    /// Acts on the current stage and step right after an advance.
    void ProcessState();
    void CompletionOfTraining();
    void RemoveObjectWhenConnectionLost();

    // --- Canvas, camera, subtitles and timeline ---

    void InstantiateTutorialCanvas();
    Ref<Camera> CreateTutorialCamera();
    LocalizeText& CreateSubtitle();
    void DestroySubtitle();
    static void PlayableControl(double time);
    static void PlayableControl(float speed, double time);
    static void IntroductionPlayableControl(float speed, double time);
    void ControlDefenseButtons(bool validateButton, bool inventoryButton, bool editConstantButtons);
    /// Plays one of the stage timelines from its start on a new or the existing canvas.
    void StartCinematic(const std::string& timeline);

    // --- Stages ---

    void DefenseEntrance();
    void FirstAttack();
    void InitDefenseDesign();
    void DefenseDesign();
    void IntroducingUpgradeCard();
    void SecondAttack();
    void InitDefenseSuccess();
    void DefenseSuccess();
    void InitThirdAttack();
    void ThirdAttack();
    void InitFourthAttack();
    void CastleEvents();
    void AfterCollect();
    void InitRetryThirdAttack();
    void RetryFourthAttack();
    void RoadMap();
    void SetName();
    void OnlineAttack();

    // --- Cinematic controls ---

    void ShowSkipButton(bool show);
    void CreateSkipButton();
    void CreateSkipScreen();
    void ScreenSkip();
    void DestroyScreenSkip();
    void CancleSkip();
    void DelayToSkip();
    void Skip();
    void PauseTutorial();
    void SpeedControlTutorial();
    void TutorialDefaultSpeed();
    void PlaySoundSingle(const std::string& clipName);
    void SinglePlayers(float pitch);
    bool HasSkipScreen() const { return static_cast<bool>(skipTransform); }

    // --- Hints, pointing hand, black screen and guided taps ---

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
    void CreateOptionsDialog();
    void DestroyOptions();
    void WitchRoomUnselect();

    // Guided taps, hints and the pointing hand. The tools are made from the templates named here.
    std::string HintTransform = "Tutorial/Hint", TutorialHelpPointer = "Tutorial/HelperPointer",
                ItemHighlight = "Tutorial/ItemHighlight", ViewHint = "Tutorial/ViewHint",
                HighlightTransform = "Tutorial/DeviceHolding", JumpHintButton = "Tutorial/JumpHint",
                JoystickHintGO = "Tutorial/JoystickHint", ChainHintGO = "Tutorial/ChainHint",
                WallJumpHintGO = "Tutorial/WallJumpHint", TrapDamageHintGO = "Tutorial/TrapDamageHint",
                CardDraging = "Tutorial/CardDragging", DeadBodyTemplate = "Tutorial/GoblinBody";
    Ref<Object> hintTransformClone, helperPointerClone, mainCameraHolder;
    Ref<Button> cloneButton, witchButtonClone, attackModeButtonClone, singleModeButtonClone;
    /// The real controls of the guided taps; looked up where they are missing.
    Ref<Button> attackModeButton, singleLevelButton, singleAttackButton, castleOptionsButton;
    Ref<Object> castleOptionsButtonClone, optionRectClone;
    Ref<Object> jumpHelperGO, wallJumpHintTriggerGO, chainHintTriggerGO, trapDamageHintTriggerGO;
    Ref<Object> jumpHintButton, joystickHintGO, chainHintGO, wallJumpHintGO;
    Ref<Button> deviceHoldingBtn;
    bool joystickHintShow = false, enteredChain = false;
    /// The hint stands beside the castle's attack button, in front of the castle.
    bool hintBesideTheRooms = false;
    /// Its own width, which it narrows from.
    float hintWidth = 0;
    float lastInputTime = 0, showJoystickHintDelay = 3;
    /// Where the hero was when the hint of the jump, the wall or the chain came. A hint goes once the hero is well past
    /// its place; the wall's is also the one of the traps' damage, which has none.
    std::optional<Vec3> jumpHintAt, wallHintAt, chainHintAt;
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
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Takes away the hints of a run whose lesson is done.
    void ExpireRunHints();

    void OnSceneLoaded(const std::string& scene);
    void PrepareScene(const std::string& scene);
    void CastleTail();
    void PrepareSinglePanel();
    /// A run of a single level that the stage plays.
    void OpenSingleLevel(int level);
    void OpenDefense(PlayerMode mode);
    void CloseLessonRooms(bool witchAndMine);
    void MakeProgress(int step, const std::string& title);
    void SkipJump();
    void ApplyTimeScale(float scale);

    // The control bar and the skip screen.
    Ref<Object> controlButtonTransform, pauseButtonGo, speedButtonGo, speedSwitchGo;
    Ref<Image> pauseBtnImg;
    Ref<LocalizeText> speedText;
    bool pausePressed = false, speedPressed = false;
    float speedTimeScale = 1;
    Ref<Object> skipTransform, screenSkipTextGO;
    bool screenSkip = false;

    // The pool of one-shot sounds.
    std::vector<Ref<AudioSource>> singlePlayers;
    std::map<std::string, AudioClip, std::less<>> singles;
    std::size_t singleQueue = 0;

    void DelayBeforeClickOnAttackSingle();
    void AttackModeTap(std::string_view hint, bool backToCastle, void (TutorialManager::*levelTap)());
    /// Narrows the hint beside the castle's attack button, so that it ends short of the rooms beside it.
    void KeepHintOffTheRooms();
    void LevelTap(std::string_view name, void (TutorialManager::*healthTap)(), bool buysHealth);
    void PickHealthSingleAttackButton();
    void PickHealthSingleAttack3Button();
    void PickHealthSingleAttackRetry3Button();
    void PickHealthSingleAttack4Button();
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
