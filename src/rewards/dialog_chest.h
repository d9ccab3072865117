#pragma once

#include "core/data/enums.h"
#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Tells what a chest holds.
class DialogChest : public Component {
public:
    static inline Ref<DialogChest> instance;

    static void Show(ChestType chestType, int league);
    static void Show(const chestClass& chest, int buyPrice, int shopItemID);
};

}  // namespace zorvers
