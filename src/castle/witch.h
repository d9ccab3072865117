#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The witch's room of trap cards.
class Witch : public Component {
public:
    static inline Ref<Witch> instance;

    /// Clear it to have the grid rebuilt at the next opening.
    bool loaded = false;
    Ref<Object> Xp;

    static void Show();

    void Hide();
    void HideBeforeShowUnlockDialog();
    void SetXpProgress(int xp, int level, int maxProgress);
};

}  // namespace zorvers
