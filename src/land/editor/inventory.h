#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The editor's drawer of items to place.
class Inventory : public Component {
public:
    static inline Ref<Inventory> instance;

    Ref<Object> DragingCard;

    void Show();
    void Hide();
    void ShowDragingCard(Ref<Object> card);
};

}  // namespace zorvers
