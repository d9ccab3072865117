/*
 * Keeps the castle's buttons and badges in step with the game. Calls from elsewhere fill a badge
 * and show it, while taps are passed on to the shop and the chat. The static functions go through
 * Instance and do nothing without it. Whether the whole bar shows depends on two wishes, the
 * scene's and the HUD's, which ShowAsAsked combines.
 */
#include "castle/overlay_buttons.h"

#include "castle/castle.h"
#include "castle/hud.h"
#include "castle/room.h"
#include "castle/switch_group.h"
#include "castle/visual_collect_resource.h"
#include "core/ui/kit/kit.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "run/attack.h"
#include "shop_social/global_chat.h"
#include "shop_social/shop.h"

namespace zorvers {

namespace {

// Shows the badge for any count, zero included, so a caller that wants none for zero must check
// first, as GotChatMessages does.
void ShowCount(Object& badge, int count) {
    badge.GetInChildren<Text>()->SetText(std::to_string(count));
    badge.SetActive(true);
}

}  // namespace

void OverlayButtons::OnCreate() {
    // Must be set before ShopButtonHighlight below, which returns at once without an Instance.
    Instance = this;
    for (const Ref<Object>& object :
         {ChatButtonGO, NotificationIndicator, DeadbodiesIndicator, ChatIndicator, ElixirIndicator})
        object->SetActive(false);
    SetCurrentChestStars(0);
    ShopButtonHighlight(false);
    // A screen that stays from the last scene may still ask the HUD away.
    if (hud::Hidden()) SwitchGroup(Owner(), false);
}

void OverlayButtons::GlobalChatButton(bool shown) {
    if (Instance) Instance->ChatButtonGO->SetActive(shown);
}

void OverlayButtons::ShopButtons(bool shown) {
    if (Instance) Instance->ShopGroup->SetActive(shown);
}

void OverlayButtons::ShopButtonHighlight(bool highlighted) {
    if (!Instance) return;
    Instance->ShopIndicator->SetActive(highlighted);
    Instance->HiglightEffct->SetActive(highlighted);
    Instance->shopButtonBG->sprite = kit::ButtonSprite(highlighted ? "gold" : "blue");
}

void OverlayButtons::GotBrokenTrap() {
    if (!Instance) return;
    Image& icon = *Instance->ZorvCenterIcon;
    icon.sprite = Sprite::Load("Castle/BrokenDefense");
    // The new picture needs a place of its own: 200 square instead of the 255 that the layout gave
    // the attack icon.
    kit::Put(icon.Owner(), kit::Centered({-4, 35}, {200, 200}));
}

// The result is empty while there are no buttons, so callers must test it.
Ref<Object> OverlayButtons::PiggyIcon() { return Instance ? Instance->PiggyIconAnim->Owner() : Ref<Object>{}; }

void OverlayButtons::ShowOverlay() {
    sceneShows = true;
    ShowAsAsked();
}

void OverlayButtons::HideOverlay() {
    sceneShows = false;
    ShowAsAsked();
}

// The scene's wish is kept apart in sceneShows, so that calling this again after the HUD returns
// restores what the scene last asked for.
void OverlayButtons::ShowAsAsked() { SwitchGroup(Owner(), sceneShows && !hud::Hidden()); }

// The flag is passed on as it is: true shows the buttons, false hides them. Only direct children
// are touched.
void OverlayButtons::DeactiveButtons(bool shown) {
    for (const Ref<Object>& child : Owner().Children()) {
        if (child != ShopGroup && child != ChatButtonGO) child->SetActive(shown);
    }
}

void OverlayButtons::GotMessage(int newMessageCount) { ShowCount(*NotificationIndicator, newMessageCount); }

void OverlayButtons::GotDeadbodies(int count) { ShowCount(*DeadbodiesIndicator, count); }

// The button appears even for a count of 0; only the badge needs a message.
void OverlayButtons::GotChatMessages(int count) {
    ChatButtonGO->SetActive(true);
    if (count > 0) ShowCount(*ChatIndicator, count);
}

void OverlayButtons::GotPiggyGem() {
    // Takes the gems and clears them in one step, so a second call finds 0 and plays nothing. They
    // are cleared even if the castle or its witch room is absent.
    const int gems = std::exchange(Attack::instance->PiggyGem, 0);
    if (gems <= 0 || !Castle::instance || !Castle::instance->witchRoom) return;
    Object& room = Castle::instance->witchRoom->Owner();
    VisualCollectResource::StartCurrencyParticle(PlayerData::Piggy, gems,
                                                 Castle::instance->cam->WorldToScreen(room.Position()), room);
    PiggyIconAnim->Restart();
}

void OverlayButtons::SetCurrentChestStars(int count) {
    // A positive count only adds stars: 3 lights the first three and leaves the rest as they were.
    // To go down, pass 0 first, which clears them all.
    for (int i = 0; i < std::ssize(Stars); ++i) {
        if (count <= 0 || i < count) Stars[i]->SetActive(count > 0);
    }
}

void OverlayButtons::OnGoldPlusButtonClicked() { Shop::Show(ShopItemGroup::Resources); }

void OverlayButtons::OnGemPlusButtonClicked() { Shop::Show(ShopItemGroup::Gem); }

void OverlayButtons::OnShopButtonClicked() { Shop::Show(ShopItemGroup::None); }

void OverlayButtons::OnChatButtonClicked() { GlobalChat::Show(); }

}  // namespace zorvers
