#pragma once

#include "core/data/enums.h"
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
    static inline Ref<Object> ragdoll;

    /// The object of the black cinematic bars.
    Ref<Object> CinematicFrame;
    Ref<CameraTargetFollow> FollowerCamera;

    static void GoToWaiting();
    static void GoToActive();
    /// Called once the land stands.
    void Init();
    void PlayerEntranceAfterActions(PlayerMode mode);
    void PlayerRetryAfterActions(PlayerMode mode);
    Ref<Object> CreateDeadBody();
};

}  // namespace zorvers
