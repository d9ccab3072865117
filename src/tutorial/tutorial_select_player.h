#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

/// Where a new player picks a name and a hero.
class TutorialSelectPlayer : public Component {
public:
    static inline Ref<TutorialSelectPlayer> instance;

    static void OnSetNameRecieved(const std::string& error);
};

}  // namespace zorvers
