#pragma once

#include <vector>

#include "core/data/convertor.h"
#include "core/data/enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace zorvers {

class Animator;
class Button;
class CanvasGroup;
class Image;
class LocalizeText;
class Slider;

/// The HUD of the defense scene: a canvas group for each player mode, under its child "SafeArea".
class UIManagerDefense : public Component {
public:
    static inline Ref<UIManagerDefense> instance;

    Ref<CanvasGroup> ViewModeCanvas, EditModeCanvas, ValidateModeCanvas, AttackModeCanvas, SinglePlayMode,
        RevengeViewCanvas, ReplayModeCanvas;
    /// The editing controls, which a locked land hides.
    Ref<CanvasGroup> EditGroup;
    Ref<CanvasGroup> DeadbodiesGO, BrokenTrapsGO, TrapsElixirGO;
    Ref<Button> SaveButton, DiscardButton, ValidateButton, DraftTabButton, ValidatedTabButton, InventoryButton;
    /// Back to the castle, land info and the test run, in this order.
    Ref<Object> EditConstantButtons;
    Ref<Object> OtherPlayerInfoAttackMode, ToggleRoot, SurrenderButton, InGameMenuButton, CounterHolderGO,
        AllCollectButtonGO;
    /// The health bar of a run: a Slider with a child "Text".
    Ref<Object> PlayerHealth;
    /// Over the health bar, for the run's cinematic bars to dim it as they cover the top of the screen.
    Ref<CanvasGroup> HealthCover;
    Ref<Object> SavingGroup;
    /// The bottom buttons, which give way to the inventory.
    Ref<Object> OverlayButtons;
    Ref<LocalizeText> DeadbodyCount, BrokenTrapsCount, TrapsElixirCount, OtherPlayerLevel, OtherPlayerName;
    Sprite WaitingSprite, TestSprite;
    Ref<Image> WaitingButtonImg, SurrenderButtonImg;
    Ref<Object> PlayerFilledHealthHolder;
    Ref<Slider> PlayerFilledHealthSlider, BottleFilledHealthSlider;
    Ref<Object> SuccessRateHolder;
    std::vector<Ref<Object>> StarsRate;
    Ref<LocalizeText> RateText, ElixirText;
    Ref<Animator> GetStartAnimator;
    /// The stars that the run shows so far.
    int gainedStarsCount = 0;

    static Ref<Button> _InventoryButton() { return instance->inventoryButton; }
    static Ref<Button> _SaveButton() { return instance->SaveButton; }
    static Ref<Button> _ValidateButton() { return instance->ValidateButton; }
    static Ref<Button> _BackToCastleButton() { return instance->backToCastleButton; }
    static Ref<Object> _EditConstantButtons() { return instance->EditConstantButtons; }
    static void CanvasGroupModifier(CanvasGroup& group, bool on);

    void SetCanvas(PlayerMode mode);
    void ResetCanvas();
    void EnableEditUI();
    void DisableEditUI();
    void ShowOverlay();
    void HideOverlay();
    void OverlayButtonsModifier(bool show);
    /// Starts or ends the test run.
    void OnActivatePlayer();
    void OnLandInfoClicked();
    void OnBackToCastleClicked();
    static void OnBackToCastleClickedInTutorial();

    void GotDeadBodies(int count);
    void DeadBodyCollected();
    void OnDeadbodyCounterClicked();
    void GotBrokenTraps(int broken, int all);
    void OnFixTrap();
    void GotTrapsElixir(int elixir);
    void AllCollectButtonShow(bool show);
    void OnClickAllCollect();

    void EnableSaving();
    void DisableSaving();
    void HasDraftPath(bool state, bool lockEdit);
    void OnSavePathButton();
    void OnDiscardPathButton();
    void ValidatePath();
    /// 0 is the draft, 1 the validated land.
    void OnTabClicked(int tab);

    void ShowSurrenderButton(bool show);
    void ActiveSurrenderButton();
    void DeactiveSurrenderButton();
    void ResetSurrenderBtn();
    void OnSurrenderClick();
    void ShowSuccessRate(bool show, float delay);
    void CancleRateInvoke();
    void CalculateAttackPercent(bool animate);
    void ShowStar();
    void ApearAttackUI(bool show, bool otherPlayerInfo);
    /// The health that the coming run will start with.
    void ShowFilledHealth();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void InLearningStatus();
    void FadeEditCanvas(bool on);
    void ShowDefender();

    Convertor playerFilledHealthConvertor;
    int deadbodies = 0, brokenTraps = 0, allTraps = 0;
    bool surrenderArmed = false;
    Ref<Button> inventoryButton, backToCastleButton;
};

/// With both view panels in it.
UIManagerDefense& BuildDefenseHud();

}  // namespace zorvers
