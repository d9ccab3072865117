#pragma once

#include "platform/base/data_file.h"
#include "sounds/signal.h"

namespace zorvers {

/// Synthesises a "sound" line of a recipe file, at the game's common loudness.
Signal MakeSound(const DataLine& recipe);

}  // namespace zorvers
