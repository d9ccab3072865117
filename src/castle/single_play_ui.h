#pragma once

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

class Image;
class LocalizeText;

/// Presents a single-player level before its attack.
class SinglePlayUI : public Component {
public:
    Ref<Image> otherPlayerLeague;
    Ref<LocalizeText> otherPlayerLeagueName, LevelNumber, LevelName, LandFailCount;
    Ref<LocalizeText> BankGold, BankCup, TxtElixir;
    Ref<Image> BangGoldIcon, BankCupIcon, ElixirIcon;

    void Init(int level, const attackData& land);
    void OnAttackButton();
    void OnBackToCastleButton();
};

/// Fills `canvas` with the panel.
SinglePlayUI& BuildSinglePlayUI(Object& canvas);

}  // namespace zorvers
