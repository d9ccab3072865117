#include "castle/ui_manager.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
Ref<Slider> UIManager::GetXPSlider() { return {}; }
Ref<Slider> UIManager::GetElixirSlider() { return {}; }
void UIManager::HideKeyTimer() {}
Ref<Text> UIManager::GetText(const std::string&) { return {}; }
Ref<Object> UIManager::GoldHolder() { return {}; }
Ref<Object> UIManager::ElixirHolder() { return {}; }
void UIManager::SetKeys(int) {}
void UIManager::SetCupProgress(bool, int, int, RoadMapItemType) {}
void UIManager::ShowOverlay(bool, bool) {}
void UIManager::HideOverlay() {}
void UIManager::AppeaarRightside() {}
void UIManager::AppearRightsideGo() {}
void UIManager::DiappearRightside() {}
void UIManager::DiappearXp() {}
void UIManager::LeftSideHolderAlpha(float, bool, bool) {}
void UIManager::ShowVignette() {}
void UIManager::HideVignette() {}
void UIManager::OnXpButtonClicked() {}
void UIManager::ShowHint(const std::string&) {}

}  // namespace zorvers
