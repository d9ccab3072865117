#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class Button;

/// The HUD of the defense scene.
class UIManagerDefense : public Component {
public:
    static inline Ref<UIManagerDefense> instance;

    Ref<Button> InventoryButton;
    Ref<Button> ValidateButton;
    Ref<Object> EditConstantButtons;
    Ref<Object> PlayerHealth;
    Ref<Object> SuccessRateHolder;
    /// The stars that the run shows so far.
    int gainedStarsCount = 0;

    static Ref<Button> _InventoryButton();
    static Ref<Button> _SaveButton();
    static Ref<Button> _ValidateButton();
    static Ref<Button> _BackToCastleButton();
    static Ref<Object> _EditConstantButtons();
    static void OnBackToCastleClickedInTutorial();

    void ApearAttackUI(bool show, bool otherPlayerInfo);
    void CancleRateInvoke();
    void OnLandInfoClicked();
    void ShowOverlay();
    void HideOverlay();
};

}  // namespace zorvers
