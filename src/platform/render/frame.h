#pragma once

#include "platform/render/gl.h"

namespace zorvers {

/// Draws what every camera sees, and then the overlays.
void DrawFrame(Surface screen);

}  // namespace zorvers
