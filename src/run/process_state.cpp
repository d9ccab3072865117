/*
 * Decides how the hero moves by looking up the current state and a command in a fixed table.
 * ChangeState takes the first row that fits, stores its target and returns it.
 */
#include "run/process_state.h"

namespace zorvers {
namespace {

struct StateTransition {
    PlayerState from;
    Command command;
    PlayerState to;
};

using enum PlayerState;
constexpr StateTransition kTransitions[] = {
    {Ground, Command::Jump, Air},        {Ground, Command::Fall, Air},     {Ground, Command::GrabChain, Chain},
    {Air, Command::Land, Ground},        {Air, Command::GrabChain, Chain}, {Air, Command::GrabWall, Wall},
    {Wall, Command::Land, Ground},       {Wall, Command::Fall, Air},       {Wall, Command::Jump, WallJump},
    {WallJump, Command::GrabWall, Wall}, {WallJump, Command::Fall, Air},   {WallJump, Command::GrabChain, Chain},
    {WallJump, Command::Land, Ground},   {Chain, Command::Land, Ground},   {Chain, Command::Fall, Air},
    {Chain, Command::Jump, Air},         {Hit, Command::Fall, Air},        {Any, Command::Hit, Hit},
};

}  // namespace

// From Wall, Jump gives WallJump; a second Jump finds no row, so WallJump is returned unchanged.
// Hit is accepted in every state, and from there only Fall leads out, to Air.
PlayerState ProcessState::ChangeState(Command command) {
    for (const StateTransition& row : kTransitions) {
        if (row.command == command && (row.from == currentState || row.from == Any)) return currentState = row.to;
    }
    return currentState;
}

}  // namespace zorvers
