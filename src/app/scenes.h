#pragma once

namespace zorvers {

class Object;

/// Defines the game's scenes and asks for the first.
void LaunchGame();

/// What lives for the whole run.
void BuildFirstScene();

}  // namespace zorvers
