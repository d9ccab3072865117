#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace zorvers {

class ClipPlayer;
class Image;

/// The buttons around the castle, with their badges.
class OverlayButtons : public Component {
public:
    static inline Ref<OverlayButtons> Instance;

    Ref<Object> ShopGroup, ChatButtonGO;
    Ref<Image> ZorvCenterIcon, shopButtonBG;
    Ref<Object> NotificationIndicator, DeadbodiesIndicator, ShopIndicator, ChatIndicator, ElixirIndicator;
    Ref<Object> HiglightEffct;
    Ref<ClipPlayer> PiggyIconAnim;
    std::vector<Ref<Object>> Stars;

    static void GlobalChatButton(bool shown);
    static void ShopButtons(bool shown);
    static void ShopButtonHighlight(bool highlighted);
    static void GotBrokenTrap();
    static Ref<Object> PiggyIcon();

    /// Whether the castle shows its buttons, while no screen asks the HUD away (`hud.h`).
    void ShowOverlay();
    void HideOverlay();
    void ShowAsAsked();
    /// Leaves out the shop and the chat, which the cup road opens.
    void DeactiveButtons(bool shown);
    void GotMessage(int newMessageCount);
    void NotificationsSeen() { NotificationIndicator->SetActive(false); }
    void GotChatMessages(int count);
    void ChatMessagesSeen() { ChatIndicator->SetActive(false); }
    void GotDeadbodies(int count);
    void GotElixirs() { ElixirIndicator->SetActive(true); }
    void GotPiggyGem();
    void SetCurrentChestStars(int count);

    void OnGoldPlusButtonClicked();
    void OnGemPlusButtonClicked();
    void OnShopButtonClicked();
    void OnChatButtonClicked();

private:
    void OnCreate() override;

    bool sceneShows = true;
};

}  // namespace zorvers
