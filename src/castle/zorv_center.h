#pragma once

#include <string>
#include <vector>

#include "core/data/convertor.h"
#include "core/data/land_records.h"
#include "core/ui/dialog_base.h"

namespace zorvers {

class Button;
class CanvasGroup;
class InputField;
class LocalizeText;
class ScrollView;
class Toggle;

/// The attack selection: the defense report, online matches and single-player levels.
class ZorvCenter : public DialogBase {
public:
    enum Tab { kDefenseTab, kMultiplayerTab, kSingleTab };

    static inline Ref<ZorvCenter> Instance;
    /// A card was opened from the defense tab.
    static inline bool OnClickedCard = false;
    /// An upgrade was started from such a card.
    static inline bool OnClickedUpgrade = false;

    std::vector<Ref<Toggle>> Toggles;
    std::vector<Ref<Object>> Contents;

    Ref<Text> DeadBodiesText, BrokenTrapsText, ElixirText;
    Ref<Object> BrokenTrapIndicator, DeadBodiesIndicator, ElixirIndicator;
    Ref<Object> tileTemplate, DefenseTrapsHolder;

    Ref<InputField> SharedCode;
    Ref<LocalizeText> FindMatchButtonGold;

    Ref<CanvasGroup> SingleLevelInfoHolder;
    Ref<Image> SingleLevelImage;
    /// The template is the holder's first child.
    Ref<Object> TrapIcon, TrapsHolder;
    Ref<Text> SingleLevelState, SingleLevelElixir, SingleLevelBonusGold;
    Ref<LocalizeText> SingleLevelName, SingleLevelStory;
    Ref<Object> SingleIndicatorGO, SingleSelectedStoryHolder;
    Ref<ScrollView> SingleScrollRect;
    Ref<Object> SigleScrollContentRect, LevelsHolder;
    /// Moves under the chosen level.
    Ref<Object> SingleAttackButton;
    int SingleLevelCount = 22;

    Ref<Button> LevelOne, LevelTwo, LevelThree, LevelFour, SingleLevelAttack, OnlineAttackButton, DefenseButton;

    /// The counters of the header.
    Ref<Object> Xp, Gold, Elixir, Key;
    Ref<Text> txtLevel;
    Convertor xpConvertor{IncType::VALUEwithMAX, 0, 1000, 0}, goldConvertor{IncType::VALUE, 0, 1000, 0},
        elixirConvertor{IncType::VALUE, 0, 1000, 0}, keyConvertor{IncType::VALUEwithMAX, 0, 10, 0};

    static Ref<Object> GetXP() { return Instance->Xp; }
    static Ref<Button> _LevelTwo() { return Instance->LevelTwo; }
    static Ref<Button> _LevelThree() { return Instance->LevelThree; }
    static Ref<Button> _LevelFour() { return Instance->LevelFour; }
    static Ref<Button> _SigleLevelAttack() { return Instance->SingleLevelAttack; }
    static Ref<Button> _OnlineAttackButton() { return Instance->OnlineAttackButton; }

    void Show();
    void Hide();
    /// At once, leaving the castle's HUD hidden for the dialog that comes next.
    static void HideBeforeShowUnlockDialog();

    void CategorySelected(int tab);
    static void SelectDefense();
    /// For the tutorial: these also lock the other tabs.
    void SelectDefenseTutorial() { LockOnto(kDefenseTab); }
    void SelectMultiePlayer() { LockOnto(kMultiplayerTab); }
    static void SelectSinglePlayer() { Instance->LockOnto(kSingleTab); }

    void SetProgress(int gold, int goldMax, int elixir, int elixirMax, int keys);
    void SetXpProgress(int xp, int level, int maxProgress);
    void UpdateElixir();

    void GoToEdit();

    void OnButtonFindOnlineMatch();
    static void FindMatch() { Instance->_FindMatch(); }
    /// The tutorial's search, with no price and no health check.
    void OnClickOnlineAttack();
    void OnButtonSharedCodeAttack();
    void OnClickSharedCodeAttack();
    static void HideConnectionIndicator();

    /// The first level not yet passed, or the last one when all are.
    int CurrentLevel() const;
    void ShowSingleLevelInfo(int level, Ref<Object> levelButton);
    void ShowSingleLevelInfo(const std::vector<userLandItemsClass>& traps, int elixir);
    void HideSingleLevelInfo();
    void OnClickSelectedSingleLevel();
    void OnClickSelectedStory(bool shown);
    void SingleAttack();
    void _SingleAttack();

private:
    /// In the tutorial the castle's HUD and the lesson's banner stay up, and the map's own counters would lie over
    /// them: they are set aside while the map is open.
    void SetLessonHudAside();
    void BringLessonHudBack();

    /// What SetLessonHudAside hid, to be shown again.
    std::vector<Ref<Object>> setAside;

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void Reset();
    void FillReport();
    void LockOnto(int tab);
    void _FindMatch();
    void CentreCurrentLevel();
    Routine CountStars();
    void ClearTrapIcons();
    void SetInfoOpen(bool open);

    int singleLevelNo = 1;
    int requiredGoldFindMatch = 0;
    int animationLastPlayedIndex = kMultiplayerTab;
    std::string shareCode;
};

}  // namespace zorvers
