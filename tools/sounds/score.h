#pragma once

#include "platform/base/data_file.h"
#include "sounds/signal.h"

namespace zorvers {

/// Performs a "tune" line of a score file as a seamless stereo loop.
Signal MakeTune(const DataLine& tune);

}  // namespace zorvers
