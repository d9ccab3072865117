#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The dialog of the daily quests.
class Quest : public Component {
public:
    static void Show();
};

}  // namespace zorvers
