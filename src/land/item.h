#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// One thing placed on a land: a platform, a trap, a decoration or a prize.
class Item : public Component {
public:
    /// Temporary, for an item placed since the last save.
    int userLandItemID = 0;
};

}  // namespace zorvers
