#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

/// Congratulates the owner on a passed validation run.
class DialogValidate : public DialogBase {
public:
    static inline Ref<DialogValidate> instance;

    static void Show(int seconds);
    static void OnValidateResponseRecieved();
};

}  // namespace zorvers
