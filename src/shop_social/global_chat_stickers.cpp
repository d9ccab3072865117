/*
 * Keeps track of the sticker packs a player owns, which of them is selected, and the purchase of
 * new ones. SaveStickers takes the owned list and refreshes price rows, tabs and pages from it. A
 * purchase runs from BuyStickers through a confirmation and the service to OnBuyStickerRecieved,
 * with the chosen pack and its price held in members until the answer comes.
 */
#include <algorithm>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "net/service.h"
#include "platform/storage/preferences.h"
#include "shop_social/global_chat.h"
#include "shop_social/shop.h"

namespace zorvers {

namespace {

constexpr const char* kSelectedPreference = "SelectedStickers";
// Must equal the step at which the layout first places the tabs.
constexpr float kTabPitch = 101;

}  // namespace

// The tabs of owned packs are switched on before the last choice is restored, so the selection
// falls on tabs already in place.
void GlobalChat::SaveStickers(const std::vector<userStickerClass>& stickers) {
    if (!instance) return;
    instance->unlockedStickers = stickers;
    instance->CheckStickersState();
    instance->LoadLastSelectedStickers();
}

void GlobalChat::CheckStickersState() {
    for (const stickerVisualClass& visual : StickerVisuals) {
        const bool owned =
            std::ranges::find(unlockedStickers, visual.Id, &userStickerClass::sticker_id) != unlockedStickers.end();
        if (owned)
            visual.Unlock();
        else
            visual.SetPrice();
    }
    TogglesReposition();
}

// Closes the gaps between owned tabs: with packs 3 and 1 owned, in that order, tab 3 goes to 101
// and tab 1 to 202. Place 0 stays with the free pack, and ids without a tab of their own are
// skipped.
void GlobalChat::TogglesReposition() {
    float n = 0;
    for (const userStickerClass& sticker : unlockedStickers) {
        if (sticker.sticker_id < 1 || sticker.sticker_id >= std::ssize(StickerToggles)) continue;
        Object& tab = StickerToggles[sticker.sticker_id]->Owner();
        tab.Ui().SetAnchoredPosition({kTabPitch * ++n, 0});
        tab.SetActive(true);
    }
}

// Selects pack 1 when no choice was stored. The closing call brings pages and scroller in line
// with the toggles, whether or not SetOn reports its changes.
void GlobalChat::LoadLastSelectedStickers() {
    if (unlockedStickers.empty()) return;
    const int selected = Preferences::GetInt(kSelectedPreference, 1);
    for (int i = 0; i < std::ssize(StickerToggles); ++i) StickerToggles[i]->SetOn(i == selected);
    OnStickerToggleClicked();
}

// Shows the page of each toggle that is on, and stores its index as the choice to restore next
// time.
void GlobalChat::OnStickerToggleClicked() {
    for (int i = 0; i < std::ssize(StickerToggles) && i < std::ssize(StickerContents); ++i) {
        const bool on = StickerToggles[i]->IsOn();
        StickerContents[i]->SetActive(on);
        if (!on) continue;
        StickersScroller->content = StickerContents[i];
        Preferences::SetInt(kSelectedPreference, i);
    }
}

void GlobalChat::BuyStickers(int index) {
    selectedStickerID = index;
    requiredGemBuySticker = Database::GetStickerPrice(index);
    // Too few gems lead to the gem shop, and no request is sent.
    if (UserData::Gem.Target() < requiredGemBuySticker) return Shop::Show(ShopItemGroup::Gem);
    DialogMessage::Show(
        "sure", "yes,no", "buy", {},
        [this](int button) {
            // Button 0 is "yes", the first of the listed answers.
            if (button != 0) return;
            Service::Instance->BuySticker(selectedStickerID);
            ConnectingIndicator->SetActive(true);
        },
        "green,red");
}

void GlobalChat::OnBuyStickerRecieved(bool alreadyOwned) {
    if (!alreadyOwned) UserData::Gem.ChangeDelta(-requiredGemBuySticker);
    // The pack may be in the list already, and a second entry would take up another place among
    // the tabs.
    if (std::ranges::find(unlockedStickers, selectedStickerID, &userStickerClass::sticker_id) == unlockedStickers.end())
        unlockedStickers.push_back({selectedStickerID});
    CheckStickersState();
    Preferences::SetInt(kSelectedPreference, selectedStickerID);
    if (selectedStickerID < std::ssize(StickerToggles)) StickerToggles[selectedStickerID]->SetOn(true);
    OnStickerToggleClicked();
    ConnectingIndicator->SetActive(false);
    Analytics::DesingEvent("Chat:BuySticker:" + std::to_string(selectedStickerID));
}

}  // namespace zorvers
