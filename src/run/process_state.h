#pragma once

namespace zorvers {

/// `Any` is only the wildcard of the transition table.
enum class PlayerState { Any, Ground, Air, Wall, WallJump, Chain, Hit };
enum class Command { Jump, Fall, Land, GrabChain, GrabWall, Hit };

/// The hero's way of moving, and what each command makes of it.
class ProcessState {
public:
    PlayerState currentState = PlayerState::Ground;

    /// A command that means nothing in the current state is ignored.
    PlayerState ChangeState(Command command);
};

}  // namespace zorvers
