#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The carousel of heroes.
class DialogPlayerSelect : public Component {
public:
    static inline Ref<DialogPlayerSelect> instance;

    static void Show();
    static Ref<Object> GetHeroModel(int heroNumber);
};

}  // namespace zorvers
