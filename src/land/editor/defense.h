#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Item;

/// The editor of the player's own land.
class Defense : public Component {
public:
    static inline Ref<Defense> instance;
    /// A dialog or panel covers the land, so the editor takes no input.
    static inline bool isModalShow = false;

    /// Placed since the last save, in order.
    std::vector<Ref<Item>> newlyCreatedItems;

    void PathSavedOnServer(bool importantModifications);
    void DefenseCamera(bool active, Vec3 position);
    void DisableItemCollider();
};

}  // namespace zorvers
