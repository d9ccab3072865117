#pragma once

namespace zorvers {

class Object;

/// Defines the game's scenes and asks for the first.
void LaunchGame();

/// The title screen, on which the game connects and signs in.
void BuildMenuScene();

/// What lives for the whole run.
void BuildFirstScene();
void BuildCastleScene();
/// Lies behind the matchmaking curtain while an opponent is sought.
void BuildMatchMakeScene();
/// Hosts every land: edited, viewed, attacked or replayed.
void BuildDefenseScene();

}  // namespace zorvers
