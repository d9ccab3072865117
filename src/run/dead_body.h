#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

/// A fallen attacker on the player's land, worth its entrance gold.
class DeadBody : public Component {
public:
    void Init(int landItemID, int reward, const std::string& attackerName);
    void OnClicked();
    void TutorialOnClicked();
};

}  // namespace zorvers
