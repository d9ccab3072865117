#pragma once

#include <functional>
#include <string>

#include "core/data/enums.h"
#include "core/ui/dialog_base.h"

namespace zorvers {

class Sprite;

/// Sells missing gold for gems.
class DialogPayGem : public DialogBase {
public:
    static inline Ref<DialogPayGem> instance;

    /// `onFinished` learns whether the player paid.
    static void Show(const std::string& message, const std::string& title, const Sprite& icon,
                     std::function<void(bool)> onFinished, int amount, ShopItemType type);
};

}  // namespace zorvers
