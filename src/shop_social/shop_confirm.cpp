/*
 * Asks the player to confirm a purchase before it is made. Each Show stores its subject, sets
 * `type` and opens the dialog through _Show, where Reset fills in the picture, the question and
 * the price, and CheckPrice compares that price with the player's gems or gold. OnButtonBuy then
 * uses `type` to choose where the purchase goes, or deals with a shortage. All of this works on
 * the single `instance`, so a new Show replaces the subject of the last one.
 */
#include "shop_social/shop_confirm.h"

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "rewards/dialog_pay_gem.h"
#include "rewards/surroundings.h"
#include "shop_social/dialog_player_select.h"
#include "shop_social/shop.h"

namespace zorvers {

namespace {

// The question mark is looked up as a text of its own, so a language can use its own sign.
std::string Question(std::string_view text) {
    return fmt::format("{}{}", text, LocalizationManager::GetLocalizedValue("?"));
}

}  // namespace

void DialogShopConfirm::Show(const shopItemClass& shopItem, const std::string* itemTitle) {
    instance->item = shopItem;
    // Elixir needs itemTitle, because Reset takes its question from `title`; gold uses the item's
    // own info and can pass null.
    if (itemTitle) instance->title = *itemTitle;
    instance->type = ConfirmType::Item;
    instance->_Show();
}

void DialogShopConfirm::Show(const shopOfferClass& shopOffer) {
    instance->offer = shopOffer;
    instance->type = ConfirmType::Offer;
    instance->_Show();
}

void DialogShopConfirm::Show(Hero bought) {
    instance->hero = bought;
    instance->type = ConfirmType::Hero;
    instance->_Show();
}

void DialogShopConfirm::Show(int id, Sprite picture, int cost, std::string text) {
    instance->SaveDiscountData(id, std::move(picture), cost, std::move(text));
}

// Keeps copies of everything shown, since a discount is bought by its id alone and Reset has no
// record to read the rest from.
void DialogShopConfirm::SaveDiscountData(int id, Sprite picture, int cost, std::string text) {
    discountID = id;
    discountSprite = std::move(picture);
    discountPrice = cost;
    discountText = std::move(text);
    type = ConfirmType::Discount;
    _Show();
}

void DialogShopConfirm::_Show() {
    Reset();
    ShowProcess();
}

void DialogShopConfirm::Reset() {
    goCards->SetActive(false);
    goResource->SetActive(false);
    AmountResource->SetText("");
    // Everything but an offer is paid in gems. This has to come before the switch, where
    // ResetOffer may set another currency.
    payType = PayType::Gem;
    bool resource = true;
    switch (type) {
        case ConfirmType::Item:
            if (item.type != ShopItemType::Gold && item.type != ShopItemType::Elixir) return;
            textTitle->SetTheText(
                Question(item.type == ShopItemType::Gold ? LocalizationManager::GetLocalizedValue(item.info) : title));
            imgIconResource->sprite = Database::GetCardIcon(item.info);
            AmountResource->SetText(GroupedNumber(item.amount));
            price = item.price;
            break;
        case ConfirmType::Hero:
            textTitle->SetTheText(Question(LocalizationManager::GetLocalizedValue(NameOf(hero))));
            imgIconResource->sprite = Database::GetAvatar(static_cast<int>(hero));
            price = Database::GetHero(static_cast<int>(hero)).price;
            break;
        case ConfirmType::Discount:
            // Used as it comes, without a question mark added, so the caller passes the finished
            // text.
            textTitle->SetTheText(discountText);
            imgIconResource->sprite = discountSprite;
            price = discountPrice;
            break;
        case ConfirmType::Offer:
            resource = false;
            ResetOffer();
            break;
    }
    (resource ? goResource : goCards)->SetActive(true);
    // Waits until after the switch, when payType and price are final.
    ButtonIcon->sprite = Database::GetIcon(NameOf(payType));
    CheckPrice();
}

void DialogShopConfirm::ResetOffer() {
    const itemsClass* card = Database::FindItem(offer.item_id);
    textTitle->SetTranslateText(card ? card->name : "");
    // Shows one picture for each card, up to the slots there are: with 4 slots, an offer of 10
    // shows 4 pictures and the text x10.
    const int shown = std::min<int>(offer.count, static_cast<int>(ImgIconItems.size()));
    for (int i = 0; i < static_cast<int>(ImgIconItems.size()); ++i) {
        ImgIconItems[i]->Owner().SetActive(i < shown);
        if (card) ImgIconItems[i]->sprite = Database::GetItemIcon(card->name);
    }
    if (offer.count > 1)
        CountItem->SetText(fmt::format("x{}", offer.count));
    else
        CountItem->SetTranslateText("new_trap");
    price = offer.price;
    payType = offer.payType;
}

// Sets the button's text and priceAvailable from the balance at this moment, so it has to run
// again whenever the balance changes. A currency other than gems or gold can never be paid here.
void DialogShopConfirm::CheckPrice() {
    ButtonText->SetText(GroupedNumber(price));
    if (payType == PayType::Gem)
        priceAvailable = ShowPrice(*ButtonText, GroupedNumber(price), price, UserData::GetPlayerGem());
    else if (payType == PayType::Gold)
        priceAvailable = ShowPrice(*ButtonText, GroupedNumber(price), price, UserData::GetPlayerGold());
    else
        priceAvailable = false;
}

void DialogShopConfirm::OnButtonBuy() {
    AudioManager::PlaySoundSingle("Click");
    // The dialog can still receive a click while it closes, and that would send the purchase a
    // second time.
    if (IsClosing()) return;
    if (priceAvailable) {
        switch (type) {
            case ConfirmType::Item: Service::Instance->BuyInAppItem(item.id); break;
            case ConfirmType::Offer: Service::Instance->BuyOffer(offer.id); break;
            // The hero's purchase is handed to the player selection, so there is no shop request
            // to wait for and the indicator below is skipped.
            case ConfirmType::Hero: DialogPlayerSelect::OnHeroBought(); break;
            case ConfirmType::Discount: Service::Instance->BuyDiscount(discountID); break;
        }
        if (type != ConfirmType::Hero) Shop::ShowWaitingIndicator();
        Hide();
    } else if (payType != PayType::Gold) {
        Hide();
        surroundings::SendForGems();
    } else {
        // Only the shortfall is offered for gems: a price of 500 with 320 gold asks for 180. The
        // dialog stays open behind it, because the answer comes back to this object.
        const int missing = price - UserData::GetPlayerGold();
        DialogPayGem::Show(
            "buy_missing", "no_gold", Database::GetIcon("Gold"), [this](bool paid) { MessageBoxResultPayGem(paid); },
            missing, ShopItemType::Gold);
    }
}

void DialogShopConfirm::MessageBoxResultPayGem(bool paid) {
    if (!paid) return Hide();
    // Must come before the second try: priceAvailable is still false from the first, and
    // OnButtonBuy would ask for gems again.
    CheckPrice();
    OnButtonBuy();
}

// Hidden from the start, yet the object exists, so the static Show methods have an instance to
// fill.
void DialogShopConfirm::OnStart() { Owner().SetActive(false); }

void DialogShopConfirm::OnUpdate() {
    if (BackPressed()) Hide();
}

}  // namespace zorvers
