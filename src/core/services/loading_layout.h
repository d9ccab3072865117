#pragma once

namespace zorvers {

/// The two curtains, the connection indicator and the input blocker, for the whole run.
void BuildLoading();
/// The backdrop, logo, start-up bar and tips of "Menu".
void BuildTitleScreen();

}  // namespace zorvers
