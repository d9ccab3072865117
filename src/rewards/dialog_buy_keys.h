#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

/// Offers keys for gems, or an attack without one.
class DialogBuyKeys : public DialogBase {
public:
    static inline Ref<DialogBuyKeys> instance;

    static void Show(bool multiplayerAttack);
    static void Bought();
};

}  // namespace zorvers
