
/*
 * Ties the course of a run to the hero's animation states. The animator calls these behaviours,
 * which are registered by name at the end. IntroAnimation carries the main path: entering
 * "Entrance" picks the clip, and leaving "BeforeChangeState" starts the puppet or the hero. The
 * shared flag PlayerController::retry steers both steps, so it has to survive from the first to
 * the second. The other two return control after the tablet and fit the capsule to a crouch.
 */
#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/services/dialog_manager.h"
#include "land/castle_gate.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "run/attack.h"
#include "run/hero_layout.h"
#include "run/player_controller.h"
#include "run/player_manager.h"
#include "run/replay/replay_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

bool IsOwnLand() { return Database::PlayerMode == PlayerMode::Edit || Database::PlayerMode == PlayerMode::Validation; }

/// Chooses the entrance, and starts the run at its end.
class IntroAnimation : public StateBehaviour {
public:
    // The setting "replay" marks the puppet's animator; without it the behaviour acts for the
    // hero.
    explicit IntroAnimation(const DataLine& line) : isReplayAnimator(line.Get("replay", false)) {}

    void OnStateEnter(Animator& animator, const StateInfo& state) override {
        if (state.name != "Entrance") return;
        // A retry skips the choice of clip, the sound and the attack's background. The flag stays
        // set, because the exits below still need it.
        if (PlayerController::retry) return animator.SetTrigger("Retry");
        int clipIndex = 2;
        if (!IsOwnLand()) {
            // The || binds tighter than the ?:, so the puppet, or any run in Replay mode, gets 1,
            // and only otherwise is the clip drawn at random. On the player's own land the 2 from
            // above stays.
            clipIndex = isReplayAnimator || Database::PlayerMode == PlayerMode::Replay ? 1 : Random().Range(1, 4);
            ReplayManager::instance->IntroAnimationIndex = clipIndex;
            AudioManager::StopBackGroundMusic();
            AudioManager::PlaySoundSingle("Intro");
            PlayerManager::instance->StartAttackBGWithDelay();
        }
        animator.SetInt("entrance_idx", clipIndex);
        animator.SetTrigger("entrance");
    }

    void OnStateExit(Animator&, const StateInfo& state) override {
        if (state.name == "Entrance" && !PlayerController::retry && !IsOwnLand()) DialogManager::Instance->Gate();
        if (state.name != "BeforeChangeState") return;
        // The puppet only reads the retry flag, while the hero's exit reads and clears it in one
        // step. In a retry the puppet must therefore leave this state first to be started as a
        // retried ghost. For the hero a set flag means that nothing is started here.
        if (isReplayAnimator) {
            StartPuppet();
        } else if (!std::exchange(PlayerController::retry, false)) {
            StartHero();
        }
    }

private:
    static void StartPuppet() {
        PlayerManager& run = *PlayerManager::instance;
        // Replay mode is tested first, so neither the retry flag nor the ghost setting counts
        // there.
        if (Database::PlayerMode == PlayerMode::Replay)
            run.ReplayPlayerEntranceAfterActions(false);
        else if (PlayerController::retry)
            run.RetryGhostPlayerEntranceAfterActions();
        else
            run.ReplayPlayerEntranceAfterActions(Attack::instance->ShowGhost);
    }

    static void StartHero() {
        PlayerManager& run = *PlayerManager::instance;
        // Editing ends in waiting, not in a run. Validation, though also on the player's own land,
        // goes on to the normal start below.
        if (Database::PlayerMode == PlayerMode::Edit) {
            PlayerManager::GoToWaiting();
            CastleGate::instance->Init();
            return;
        }
        if (TutorialManager::instance) {
            using enum TutorialStates;
            const TutorialStates stage = TutorialManager::CurrentTutorialState;
            // The surrender button is hidden in all four of these stages, but only the first one
            // returns early; the others start the run as usual.
            if (stage == FirstAttack || stage == SecondAttack || stage == ThirdAttack || stage == RetryThirdAttack)
                UIManagerDefense::instance->ShowSurrenderButton(false);
            if (stage == FirstAttack) {
                // The tutorial starts this run itself, once it has pointed out the goal.
                run.CinematicFrame->Get<ClipPlayer>()->Play();
                TutorialManager::instance->CreateHiglight();
                return;
            }
        }
        run.PlayerEntranceAfterActions(Database::PlayerMode);
    }

    bool isReplayAnimator;
};

/// Gives the player control once the tablet is put away.
class RemovingTablet : public StateBehaviour {
    void OnStateExit(Animator& animator, const StateInfo&) override {
        // The editor may have taken over again meanwhile.
        if (PlayerManager::CurrentSituation == PlayerSituation::Waiting && !animator.GetBool("Waiting"))
            PlayerManager::ChangePlayerSituation(PlayerSituation::Alive);
    }
};

/// Shrinks the capsule while the hero crouches against a pull.
class SuctionEffect : public StateBehaviour {
    void OnStateUpdate(Animator& animator, const StateInfo&) override { Fit(animator.GetFloat("ForwardSpeed") < 0.3f); }
    // Without this, leaving the state in a crouch would keep the capsule small.
    void OnStateExit(Animator&, const StateInfo&) override { Fit(false); }

    static void Fit(bool crouched) {
        if (Database::PlayerMode == PlayerMode::Replay) return;
        // Both shapes keep the feet on the floor: crouched, the bottom is at 1 - 2.05 / 2 =
        // -0.025, standing at -0.005. Only the top moves, from 2.845 down to 2.025. Height and
        // centre must be changed together for this to hold.
        PlayerController::instance->ChangePlayerCollider(crouched ? 2.05f : kHeroHeight, crouched ? 1 : kHeroCenterY);
    }
};

const StateBehaviourKind<IntroAnimation> introAnimation{"IntroAnimation"};
const StateBehaviourKind<RemovingTablet> removingTablet{"RemovingTablet"};
const StateBehaviourKind<SuctionEffect> suctionEffect{"SuctionEffect"};

}  // namespace

}  // namespace zorvers
