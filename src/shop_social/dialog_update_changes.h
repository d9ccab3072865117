#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Tells what is new after an update, and hands out its gift.
class DialogUpdateChanges : public Component {
public:
    static inline Ref<DialogUpdateChanges> instance;

    static void Show();
};

}  // namespace zorvers
