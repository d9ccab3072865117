#pragma once

#include <string>
#include <vector>

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// The opening of one chest, reward by reward.
class DialogOpenChest : public Component {
public:
    static inline Ref<DialogOpenChest> instance;

    /// Opens it in the castle; the contents follow through Init.
    static void Show(const std::string& chestType);
    static void Init(int categories, int gold, int gem, const std::vector<itemUnlockClass>& cards);
};

}  // namespace zorvers
