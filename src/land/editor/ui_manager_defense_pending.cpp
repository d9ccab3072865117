#include "land/editor/ui_manager_defense.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
Ref<Button> UIManagerDefense::_InventoryButton() { return {}; }
Ref<Button> UIManagerDefense::_SaveButton() { return {}; }
Ref<Button> UIManagerDefense::_ValidateButton() { return {}; }
Ref<Button> UIManagerDefense::_BackToCastleButton() { return {}; }
Ref<Object> UIManagerDefense::_EditConstantButtons() { return {}; }
void UIManagerDefense::OnBackToCastleClickedInTutorial() {}
void UIManagerDefense::ApearAttackUI(bool, bool) {}
void UIManagerDefense::CancleRateInvoke() {}
void UIManagerDefense::OnLandInfoClicked() {}
void UIManagerDefense::ShowOverlay() {}
void UIManagerDefense::HideOverlay() {}

}  // namespace zorvers
