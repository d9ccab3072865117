#pragma once

#include <string>

#include "core/ui/dialog_base.h"

namespace zorvers {

/// The player's settings.
class DialogOptions : public DialogBase {
public:
    static inline Ref<DialogOptions> instance;

    static void Show();
    static void Hide();
    static void OnSetNameRecieved(const std::string& error);
};

}  // namespace zorvers
