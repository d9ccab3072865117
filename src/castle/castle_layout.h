#pragma once

namespace zorvers {

/// The HUD and the icons that fly to it, both for the whole run.
void BuildHud();
/// The landscape, the walls, the camera and the command bar. The rooms follow when their data has arrived.
void BuildCastle();
void BuildOverlayButtons();

}  // namespace zorvers
