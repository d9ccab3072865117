#pragma once

#include <map>
#include <vector>

#include "core/data/enums.h"
#include "core/services/dialog_manager.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace zorvers {

class Animator;
class CameraTargetFollow;
class CharacterHandler;
class GhostPlayerController;
class PlayerController;
class ReplayPlayerController;
struct LandScene;

enum class PlayerSituation { Start, Alive, Waiting, Dead, End };

/// One run through a land, from the entrance to the bank or to death.
class PlayerManager : public Component {
public:
    /// What the run needs of a hero besides its model and ragdoll.
    struct CharacterData {
        /// The controllers of its puppet and of the bank's door.
        std::string_view replayAC, bankAc;
        int victoryAnimationsCount = 1;
        DialogSpeaker speaker = DialogSpeaker::Boy;
    };

    static inline Ref<PlayerManager> instance;
    static inline Hero currentHero = Hero::Boy;
    static inline PlayerSituation CurrentSituation = PlayerSituation::Start;
    static inline Event<> OnPlayerEnteredWaiting, OnPlayerExitWaiting;
    /// Traps act between these two.
    static inline Event<> ActiveTrapEvent, InActiveTrapEvent;
    /// What took the hero's place at the last death, until a retry removes it.
    static inline Ref<Object> ragdoll;

    std::map<Hero, CharacterData> CharactersDic;
    Ref<PlayerController> playerController;
    Ref<ReplayPlayerController> replayPlayerController;
    Ref<GhostPlayerController> ghostPlayerController;
    Ref<Animator> bankDoorAnim, cameraAnimator;
    Ref<CameraTargetFollow> FollowerCamera;
    /// The object of the black cinematic bars, with their ClipPlayer. Played forwards, they leave.
    Ref<Object> CinematicFrame;
    Ref<Object> JoystickCanvas, WaitingIndicator, ReachingBankSkip;
    /// The points sampled during a validation run.
    std::vector<Vec2> PlayerPath;

    static void GoToWaiting() { OnPlayerEnteredWaiting(); }
    static void GoToActive() { OnPlayerExitWaiting(); }
    static void ActiveTraps() { ActiveTrapEvent(); }
    static void DeactiveTraps() { InActiveTrapEvent(); }
    static void ChangePlayerSituation(PlayerSituation situation) { CurrentSituation = situation; }
    const CharacterData& GetCharacterData(Hero hero) const { return CharactersDic.at(hero); }

    /// Called once the land stands.
    void Init();
    void PlayerEntranceAfterActions(PlayerMode mode);
    void PlayerRetryAfterActions(PlayerMode mode);
    void ReplayPlayerEntranceAfterActions(bool ghost);
    void RetryGhostPlayerEntranceAfterActions();
    void StartAttackBGWithDelay();

    void ReachingBankActions();
    void ValidationReachingBank();
    void ReplayReachingBankActions();
    /// Does nothing until the server's result is there.
    void SkipReachingBankAnimation();

    void AttackPlayerDie(float dialogDelay);
    void ValidationPlayerDie(float dialogDelay);
    void ReplayPlayerDie();
    void SaveDeathOnServer(int deathByItemID);
    void RagdollReaction(float expForce, Vec3 expPosition, float expRadius, bool replay);
    void TimeIsOverRagdollRaction(bool replay) { SurrenderRagdollReaction(replay); }
    void SurrenderRagdollReaction(bool replay);
    /// Leaves a marker where the hero died.
    Ref<Object> CreateDeadBody();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitCharacter();
    void ValidationInitScene();
    void AttacksInitScene();
    void BeginRun();
    void HandCameraToFollower();
    void StartGhost();
    void OnWaiting();
    void OnActive();
    void InLearningStatus();
    Routine StorePlayerPosition();

    void EndRun(PlayerSituation outcome);
    void EndAttack(PlayerSituation outcome);
    void ReachingBankCharacter(CharacterHandler& character);
    Routine DelayBeforeSuccessDialog(float delay);
    /// Counts the failed try and opens the result dialog once the hero's fall has been seen.
    void DelayBeforeFailDialog(float delay);
    void SuccessDialog();

    RoutineId pathSampling = 0;
    bool SkipAnimation = false;
    float delayBeforeSuccessDialog = 0;
};

/// Adds the hero, the puppet and all that they need to the defense scene.
void BuildRun(const LandScene& scene);

}  // namespace zorvers
