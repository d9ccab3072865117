#pragma once

#include <vector>

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace zorvers {

class CameraTargetFollow;

enum class PlayerSituation { Start, Alive, Waiting, Dead, End };

/// One run through a land, from the entrance to the bank or to death.
class PlayerManager : public Component {
public:
    static inline Ref<PlayerManager> instance;
    static inline PlayerSituation CurrentSituation = PlayerSituation::Start;
    static inline Event<> OnPlayerEnteredWaiting;
    static inline Event<> OnPlayerExitWaiting;
    /// The traps start with a run, and stop at its end.
    static inline Event<> ActiveTrapEvent, InActiveTrapEvent;
    static inline Ref<Object> ragdoll;

    /// The object of the black cinematic bars.
    Ref<Object> CinematicFrame;
    Ref<CameraTargetFollow> FollowerCamera;

    static void GoToActive();
    /// Called once the land stands.
    void Init();
    void PlayerEntranceAfterActions(PlayerMode mode);
    void PlayerRetryAfterActions(PlayerMode mode);
    Ref<Object> CreateDeadBody();

    /// The points sampled during a validation run.
    std::vector<Vec2> PlayerPath;

    static void GoToWaiting();
    static void ChangePlayerSituation(PlayerSituation situation) { CurrentSituation = situation; }
    void ReplayPlayerEntranceAfterActions(bool ghost);
    void RetryGhostPlayerEntranceAfterActions();
    void StartAttackBGWithDelay();
    void ReachingBankActions();
    void ValidationReachingBank();
    void AttackPlayerDie(float dialogDelay);
    void ValidationPlayerDie(float dialogDelay);
    void SaveDeathOnServer(int deathByItemID);
    void RagdollReaction(float expForce, Vec3 expPosition, float expRadius, bool replay);
    void TimeIsOverRagdollRaction(bool replay);
    void SurrenderRagdollReaction(bool replay);
};

}  // namespace zorvers
