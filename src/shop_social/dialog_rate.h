#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

/// Asks the player to rate the game.
class DialogRate : public DialogBase {
public:
    static inline Ref<DialogRate> instance;

    static void Show();
};

}  // namespace zorvers
