#pragma once

#include "core/data/enums.h"
#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Where a reveal was started, and so where it returns to.
enum class RewardSource { RoadMap, Shop, PlayerRoom, Cinema, Bundle };

/// The reveal of one reward that came outside a chest.
class DialogShowReward : public Component {
public:
    static inline Ref<DialogShowReward> instance;

    static void Show(PlayerData resource, int amount, RewardSource source);
    /// A newly unlocked trap.
    static void Show(const itemsClass& item, RewardSource source);
    /// More cards of a trap.
    static void Show(const itemsClass& item, int amount);
    static void Show(Hero hero, Ref<Object> model, RewardSource source);
    /// A league bundle; `item` may be null.
    static void Show(int gem, int gold, const itemsClass* item);
};

}  // namespace zorvers
