#pragma once

#include <string>

#include "platform/scene/object.h"

namespace zorvers {

class LocalizeText;

/// A fallen attacker on the player's land, worth its entrance gold. Made from the template "Prefabs/DeadBody".
class DeadBody : public Component {
public:
    Ref<LocalizeText> Name, Collectable;

    void Init(int landItemID, int entranceGold, const std::string& attackerName);
    void OnClicked();
    void TutorialOnClicked();

private:
    void TurnIntoGold();

    int userLandItemID = 0, reward = 0;
};

}  // namespace zorvers
