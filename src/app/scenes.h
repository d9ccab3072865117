#pragma once

namespace zorvers {

class Object;

/// Defines the game's scenes and asks for the first.
void LaunchGame();

/// The title screen, on which the game connects and signs in.
void BuildMenuScene();

/// What lives for the whole run.
void BuildFirstScene();

}  // namespace zorvers
