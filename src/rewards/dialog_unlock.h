#pragma once

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// The card of one trap, with its upgrade.
class DialogUnlock : public Component {
public:
    static inline Ref<DialogUnlock> instance;

    static void Show(const itemsClass& item, bool isUnlocked);
    static void Show(const itemsClass& item, bool isUnlocked, Ref<Object> cardPosition);
    static void Hide();
    static bool ActiveInHierarchy();
    static void SetXpProgress(int xp, int level, int maxProgress);
};

}  // namespace zorvers
