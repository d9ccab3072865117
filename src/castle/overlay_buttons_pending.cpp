#include "castle/overlay_buttons.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void OverlayButtons::GlobalChatButton(bool) {}
void OverlayButtons::ShopButtons(bool) {}
void OverlayButtons::ShopButtonHighlight(bool) {}
void OverlayButtons::ShowOverlay() {}
void OverlayButtons::HideOverlay() {}
void OverlayButtons::DeactiveButtons(bool) {}
void OverlayButtons::GotMessage(int) {}
void OverlayButtons::GotChatMessages(int) {}
void OverlayButtons::ChatMessagesSeen() {}
void OverlayButtons::NotificationsSeen() {}
void OverlayButtons::SetCurrentChestStars(int) {}
void OverlayButtons::OnGoldPlusButtonClicked() {}
void OverlayButtons::OnGemPlusButtonClicked() {}

}  // namespace zorvers
