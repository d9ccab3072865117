#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Advertises one shop card on the whole screen.
class ShopPopup : public Component {
public:
    static inline Ref<ShopPopup> instance;

    static void Show(ShopItemType type);
};

}  // namespace zorvers
