#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

/// The tile grid of the land on screen.
class Wall : public Component {
public:
    static inline Ref<Wall> instance;

    /// The parent of the placed items.
    Ref<Object> itemsRoot;

    /// Rebuilds every placed item of that name at its new level.
    void UpgradeItems(const std::string& itemName);
};

}  // namespace zorvers
