#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

/// Offers another try after a failed validation run.
class DialogValidateFail : public DialogBase {
public:
    static void Show();
};

}  // namespace zorvers
