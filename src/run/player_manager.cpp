/*
 * Sets up a run and steers it until it ends. Init prepares the scene for the current mode, and
 * once the entrance is over the methods ending in AfterActions wake the traps, give control and
 * start the clock and the recorder where the mode has them. Waiting and control are switched
 * through two static events, which OnEnable binds to OnWaiting and OnActive, so a caller needs no
 * reference to the manager. CurrentSituation is shared with the health code and with the path
 * sampling of a validation run.
 */
#include "run/player_manager.h"

#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "land/castle_gate.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "land/land_geometry.h"
#include "land/other_defense.h"
#include "land/traps/chain.h"
#include "land/wall.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates.h"
#include "run/attack.h"
#include "run/camera_target_follow.h"
#include "run/character_handler.h"
#include "run/player_controller.h"
#include "run/player_health_manager.h"
#include "run/replay/ghost_player_controller.h"
#include "run/replay/replay_manager.h"
#include "run/replay/replay_player_controller.h"
#include "run/timer_system.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

constexpr int kEditorMusic = 1, kRunMusic = 2;
constexpr float kIntroSeconds = 3.9f;
constexpr int kValidationSeconds = 600;
/// No barrel is laid at the gate, where it would cost nothing.
constexpr float kFirstBarrelX = -45;

const ResetAtLaunch statics{PlayerManager::CurrentSituation, PlayerManager::currentHero};

void DisableEditor() {
    if (Defense::instance) Defense::instance->SetEnabled(false);
}

void ShowDeadBodies(bool shown) {
    if (Defense::instance) Defense::instance->ShowDeadBodies(shown);
}

void HideCounters() {
    if (!UIManager::instance) return;
    UIManager::instance->ShowOverlay(false, false);
    UIManager::instance->DiappearRightside();
}

// Needs a TutorialManager, which both callers check for. At DefenseDesign the chain hint appears
// on a retry but not on a first entrance.
void CreateLevelHints(bool retrying) {
    using enum TutorialStates;
    TutorialManager& tutorial = *TutorialManager::instance;
    const TutorialStates stage = TutorialManager::CurrentTutorialState;
    if (stage == FirstAttack) {
        tutorial.CreateJoystickHintButton();
        tutorial.CreateWallJumpHintTrigger();
    }
    if (stage == SecondAttack || (retrying && stage == DefenseDesign)) tutorial.CreateChainHintTrigger();
    if (stage == RetryThirdAttack) tutorial.CreateTrapDamageHintTrigger();
}

void HintNearestChain(Vec3 hero) {
    const std::vector<Ref<Chain>> chains = Wall::instance->itemsRoot->GetAllInChildren<Chain>();
    // For a land without chains min_element gives the end iterator, and no hint is made.
    const auto nearest = std::ranges::min_element(
        chains, {}, [&](const Ref<Chain>& chain) { return glm::distance(chain->Owner().Position(), hero); });
    if (nearest != chains.end())
        TutorialManager::instance->CreateChainHintTriggerInValidation((*nearest)->Owner().Position());
}

}  // namespace

void PlayerManager::OnCreate() {
    instance = this;
    ReachingBankSkip->SetActive(false);
    JoystickCanvas->SetActive(false);
    // The situation is static and outlives this object, so a new manager must not inherit Dead or
    // End from the run before.
    CurrentSituation = PlayerSituation::Start;
}

void PlayerManager::OnEnable() {
    OnPlayerEnteredWaiting.Add(this, [this] { OnWaiting(); });
    OnPlayerExitWaiting.Add(this, [this] { OnActive(); });
    if (TutorialManager::instance) TutorialManager::OnTutorialEvent.Add(this, [this] { InLearningStatus(); });
}

// The events are static and outlive this object, so a subscription left behind would call into a
// manager that is switched off or gone.
void PlayerManager::OnDisable() {
    OnPlayerEnteredWaiting.Remove(this);
    OnPlayerExitWaiting.Remove(this);
    TutorialManager::OnTutorialEvent.Remove(this);
}

void PlayerManager::Init() {
    using enum PlayerMode;
    const PlayerMode mode = Database::PlayerMode;
    UIManagerDefense& hud = *UIManagerDefense::instance;
    if (mode != Replay) hud.SetCanvas(mode);
    // Looking at a land needs no hero: these modes return before the character, the health manager
    // and the situation are touched.
    if (mode == View || mode == RevengeView || mode == SinglePlayView) {
        DisableEditor();
        return AudioManager::SetBackGroundMusic(kRunMusic);
    }

    CurrentSituation = PlayerSituation::Start;
    (mode == Replay ? replayPlayerController->Owner() : playerController->Owner()).SetActive(true);
    Owner().Get<PlayerHealthManager>()->SetEnabled(true);
    InitCharacter();
    OtherDefense::instance->SetEnabled(false);

    // The editor stays enabled in this mode and no entrance is triggered; the modes that follow
    // switch it off before their scene is set.
    if (mode == Edit) {
        ShowDeadBodies(true);
        return AudioManager::SetBackGroundMusic(kEditorMusic);
    }
    DisableEditor();
    if (mode == Replay) {
        if (UIManager::instance) UIManager::instance->DiappearOverlay();
        return AttacksInitScene();
    }
    playerController->Owner().layer = kDefaultLayer;
    if (mode == Validation) return ValidationInitScene();

    Analytics::DesingEvent("Hero:Used:" + std::string{NameOf(currentHero)});
    HideCounters();
    AttacksInitScene();
    hud.ShowSurrenderButton(true);
    hud.ShowSuccessRate(true, 3);
}

// A replay takes the hero from ReplayManager, not the viewer's own choice. He is kept in
// currentHero, which the ragdoll and the arrival at the bank read later. GetCharacterData uses
// at(), which throws for a missing key, so a new hero needs an entry in CharactersDic before he
// can run.
void PlayerManager::InitCharacter() {
    const bool replay = Database::PlayerMode == PlayerMode::Replay;
    currentHero = replay ? ReplayManager::GetHero() : UserData::GetHero();
    const CharacterData& data = GetCharacterData(currentHero);
    if (replay) {
        replayPlayerController->SetCharacter(AddHeroModel(replayPlayerController->Owner(), currentHero, data.replayAC));
        replayPlayerController->character->ActiveRootMotion(true);
    } else {
        playerController->SetCharacter(AddHeroModel(playerController->Owner(), currentHero, kRunController));
        playerController->character->ActiveRootMotion(true);
    }
    DialogManager::Instance->dialogSpeaker = data.speaker;
}

void PlayerManager::ValidationInitScene() {
    if (!TutorialManager::instance) UIManagerDefense::instance->ShowSurrenderButton(true);
    ShowDeadBodies(false);
    FollowerCamera->SetEnabled(true);
    PlayerPath.clear();
    // Sampling starts before the hero has control but adds nothing until the situation is Alive.
    // The id is kept so that EndRun can stop the routine, whose loop has no end of its own.
    pathSampling = StartRoutine(StorePlayerPosition());
    AudioManager::SetBackGroundMusic(kRunMusic);
}

void PlayerManager::AttacksInitScene() {
    CinematicFrame->SetActive(true);
    cameraAnimator->SetEnabled(true);
    // Off while the animator leads the camera in; HandCameraToFollower turns it on again.
    cameraAnimator->applyRootMotion = false;
    cameraAnimator->SetTrigger("Entrance");
}

void PlayerManager::StartAttackBGWithDelay() {
    CallLater("StartAttackBG", kIntroSeconds, [] { AudioManager::SetBackGroundMusic(kRunMusic); });
}

void PlayerManager::BeginRun() {
    // Set here because OnActive leaves the situation alone for a hero on the ground. GoToActive
    // then hands over the joystick and the camera through the event.
    CurrentSituation = PlayerSituation::Alive;
    ActiveTraps();
    GoToActive();
}

void PlayerManager::HandCameraToFollower() {
    // The tutorial may have sent the bars away already.
    if (const auto bars = CinematicFrame->Get<ClipPlayer>(); bars->PlayTime() == 0) bars->Play();
    FollowerCamera->SetEnabled(true);
    cameraAnimator->applyRootMotion = true;
}

// Validation gets 600 seconds and the two attacks get the limit from Attack. The recorder runs for
// validation and Attack but not for SinglePlayAttack. The gate is initialised before BeginRun
// wakes the traps and gives control.
void PlayerManager::PlayerEntranceAfterActions(PlayerMode mode) {
    FollowerCamera->GotoPlayerStartPosition = false;
    CastleGate::instance->Init();
    BeginRun();

    Object& hero = playerController->Owner();
    if (mode == PlayerMode::Validation) TimerSystem::instance->StartTimer(kValidationSeconds);
    if (mode == PlayerMode::Attack || mode == PlayerMode::SinglePlayAttack) {
        HandCameraToFollower();
        TimerSystem::instance->StartTimer(Attack::GetMaximumTime());
    }
    if (mode == PlayerMode::Validation || mode == PlayerMode::Attack) ReplayManager::instance->StartRecorder(hero);

    if (!TutorialManager::instance) return;
    if (mode == PlayerMode::SinglePlayAttack) CreateLevelHints(false);
    if (mode == PlayerMode::Validation && TutorialManager::CurrentTutorialState == TutorialStates::DefenseDesign)
        HintNearestChain(hero.Position());
}

// A retry plays no entrance, so there is no camera to hand over. The clock starts again because
// EndRun stopped it, and the success rate is shown again because EndAttack took it away.
void PlayerManager::PlayerRetryAfterActions(PlayerMode mode) {
    // An inactive animator would miss what the start of the run tells it.
    playerController->Owner().SetActive(true);
    BeginRun();
    TimerSystem::instance->StartTimer(Attack::GetMaximumTime());
    if (mode == PlayerMode::Attack) {
        ReplayManager::instance->StartRecorder(playerController->Owner());
        if (Attack::instance->ShowGhost) StartGhost();
    }
    UIManagerDefense::instance->ShowSuccessRate(true, 0);
    HideCounters();
    if (TutorialManager::instance && mode == PlayerMode::SinglePlayAttack) CreateLevelHints(true);
    playerController->OnRetry();
}

void PlayerManager::StartGhost() {
    if (!ghostPlayerController) {
        ghostPlayerController =
            Instantiate("Prefabs/Ghost", playerController->PlayerEntryPoint->Position(), Euler(0, 90, 0), Owner())
                ->Get<GhostPlayerController>();
    }
    // When SetData returns false, the ghost made or reused above is destroyed and the attack goes
    // on without it.
    if (ghostPlayerController->SetData(Attack::instance->SelectedLandToAttack->Land.validationData))
        Analytics::DesingEvent("Attack:GhostGuide:Started");
    else
        ghostPlayerController->Owner().Destroy();
}

void PlayerManager::RetryGhostPlayerEntranceAfterActions() {
    if (ghostPlayerController) ghostPlayerController->StartWork();
}

void PlayerManager::ReplayPlayerEntranceAfterActions(bool ghost) {
    if (ghost) return RetryGhostPlayerEntranceAfterActions();
    // The model of a ghost that has just vanished may still finish its entrance.
    if (Database::PlayerMode != PlayerMode::Replay) return;
    // BeginRun would not do here: its GoToActive ends in OnActive, which shows the joystick and
    // acts on the live hero instead of the puppet.
    CurrentSituation = PlayerSituation::Alive;
    CastleGate::instance->Init();
    ActiveTraps();
    replayPlayerController->StartWork();
    HandCameraToFollower();
    ReplayManager::instance->StartReplay(*replayPlayerController);
}

// The traps are set going although the hero has no joystick and the camera no longer follows him.
// OnActive gives both back and leaves the traps as they are.
void PlayerManager::OnWaiting() {
    CurrentSituation = PlayerSituation::Waiting;
    ActiveTraps();
    WaitingIndicator->SetActive(true);
    FollowerCamera->SetEnabled(false);
    playerController->SetWaiting(true);
    JoystickCanvas->SetActive(false);
    FollowerCamera->SetLerpValues(true, 1.5f);
}

void PlayerManager::OnActive() {
    // On the ground the hero first puts its tablet away, and the end of that clip gives control.
    if (playerController->playerState.currentState != PlayerState::Ground) CurrentSituation = PlayerSituation::Alive;
    WaitingIndicator->SetActive(false);
    FollowerCamera->SetEnabled(true);
    playerController->SetWaiting(false);
    JoystickCanvas->SetActive(true);
    FollowerCamera->SetLerpValues(false, 0);
}

void PlayerManager::InLearningStatus() {
    playerController->Owner().SetActive(false);
    GoToWaiting();
}

Routine PlayerManager::StorePlayerPosition() {
    for (;;) {
        // The wait comes first in the loop, so each continue below leads to another wait and not
        // to a spin that would block the frame.
        co_await Seconds(static_cast<float>(Attack::PathSamplingInterval));
        const Vec2 feet = playerController->Owner().Position();
        // Measures from the stored points, which lie at the height of PlayerCenterPoint, to the
        // feet. With that height at 1 and a distance of 3, feet at (0, 0) leave a point at (0, 1);
        // feet at (2, 0) are then 2.2 away and skipped, while at (3, 0) they are 3.2 away and
        // pass.
        const auto near = [&](Vec2 point) {
            return glm::distance(point, feet) < static_cast<float>(Attack::PathSamplingDistance);
        };
        // The whole path is searched, not just its last point, so going back over marked ground
        // adds nothing. A hero at exactly -45 is still too near the gate.
        if (feet.x <= kFirstBarrelX || std::ranges::any_of(PlayerPath, near)) continue;
        // Nothing is left to mark once the run is over, nor in the air beneath the gate's floor, where a hero only
        // falls towards the dead zone: a barrel there would drop into view beside him all the way down.
        if (CurrentSituation != PlayerSituation::Alive) continue;
        if (playerController->playerState.currentState == PlayerState::Air && feet.y < kGateFloorY) continue;
        PlayerPath.push_back(feet + Vec2{0, playerController->PlayerCenterPoint()});
        Instantiate("Prefabs/PathMarker", {PlayerPath.back(), 0});
        AudioManager::PlaySoundSingle("elixir_spawn");
    }
}

}  // namespace zorvers
