#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The castle's bottom bar.
class OverlayButtons : public Component {
public:
    static inline Ref<OverlayButtons> Instance;

    static void GlobalChatButton(bool shown);
    static void ShopButtons(bool shown);
    static void ShopButtonHighlight(bool highlighted);

    void ShowOverlay();
    void HideOverlay();
    void DeactiveButtons(bool shown);
    void GotMessage(int newMessageCount);
    void GotChatMessages(int count);
    void ChatMessagesSeen();
    void NotificationsSeen();
    void SetCurrentChestStars(int count);
    void OnGoldPlusButtonClicked();
    void OnGemPlusButtonClicked();
};

}  // namespace zorvers
