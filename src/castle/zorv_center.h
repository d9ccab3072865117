#pragma once

#include <vector>

#include "core/data/records.h"
#include "core/ui/dialog_base.h"

namespace zorvers {

class Button;

/// The attack selection: the defense report, online matches and single-player levels.
class ZorvCenter : public DialogBase {
public:
    static inline Ref<ZorvCenter> Instance;
    /// A card was opened from the defense tab.
    static inline bool OnClickedCard = false;
    /// An upgrade was started from such a card.
    static inline bool OnClickedUpgrade = false;

    Ref<Button> LevelOne;
    Ref<Button> LevelTwo;
    Ref<Button> LevelThree;
    Ref<Button> DefenseButton;
    Ref<Object> SingleAttackButton;
    Ref<Object> SigleScrollContentRect;
    Ref<Object> Xp, Elixir;

    static Ref<Button> _LevelTwo();
    static Ref<Button> _LevelThree();
    static Ref<Button> _SigleLevelAttack();
    static Ref<Button> _OnlineAttackButton();
    static void FindMatch();
    static void SelectDefense();
    static void SelectSinglePlayer();
    static void HideConnectionIndicator();

    void Show();
    void Hide();
    void SelectDefenseTutorial();
    void SetXpProgress(int xp, int level, int maxProgress);
    void ShowSingleLevelInfo(int level, Ref<Object> levelButton);
    void ShowSingleLevelInfo(const std::vector<userLandItemsClass>& traps, int elixir);
    void HideSingleLevelInfo();
    void OnClickSelectedSingleLevel();
    void OnClickSharedCodeAttack();
    void UpdateElixir();
    Ref<class InputField> SharedCode;
    void SingleAttack();
    void _SingleAttack();
};

}  // namespace zorvers
