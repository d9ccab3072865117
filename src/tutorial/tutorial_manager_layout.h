#pragma once

namespace zorvers {

/// The tutorial's object, which lives for the whole run and removes itself once the tutorial is behind the player.
void BuildTutorial();

}  // namespace zorvers
