#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

/// Celebrates a new player level.
class Levelup : public DialogBase {
public:
    static inline Ref<Levelup> instance;

    /// With -1 it only shows the current values.
    static void Show(int level);
};

}  // namespace zorvers
