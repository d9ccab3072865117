/*
 * Fills the shop's item cards and the piggy bank from a shopItemClass and starts a purchase when
 * one is pressed. Init keeps its own copy of the item and Clicked works from it, so the price and
 * amount settled while filling an elixir card are the ones the confirmation gets. Chests, gold and
 * elixir go on to a dialog, while gem packs and the piggy ask the service at once, behind the
 * waiting indicator.
 */
#include <cmath>

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "rewards/dialog_chest.h"
#include "rules/formulas.h"
#include "run/attack.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_confirm.h"

namespace zorvers {

// Not in an anonymous namespace, as ShopOffer::Init greys its pictures with it too.
void SetGrayed(Image& image, bool grayed) { image.greyed = grayed; }

void ShopItem::Init(const shopItemClass& shopItem) {
    item = shopItem;
    const int league = Database::GetActiveLeague(UserData::GetPlayerCups());
    Icon->sprite = Database::GetCardIcon(item.info);
    if (item.type == ShopItemType::Elixir) return InitElixir();
    Info->SetTranslateText(item.info);
    if (item.type == ShopItemType::Chest) {
        ShopItemAmount->SetTranslateText(fmt::format("league_{}", league));
        if (BackgroundImage) BackgroundImage->sprite = Database::GetChestsBackground(item.info + "BG");
    } else {
        ShopItemAmount->SetText(GroupedNumber(item.amount));
    }
    // Gem packs leave here, before a price in gems is written.
    if (item.type == ShopItemType::Gem) {
        // Packs cost no money here: the game has no billing.
        Price->SetTranslateText("free");
        if (PriceIcon) PriceIcon->Owner().SetActive(false);
        return;
    }
    Price->SetText(GroupedNumber(item.price));
    // Red only tells that the gems fall short; the button is not disabled for it.
    Price->color = UserData::GetPlayerGem() >= item.price ? kWhite : Rgb(0xf2564b);
}

void ShopItem::InitElixir() {
    // `amount` comes in as a percentage: 100 and 50 have words of their own, and 25 would read
    // "25%".
    const std::string share = item.amount == 100  ? LocalizationManager::GetLocalizedValue("total")
                              : item.amount == 50 ? LocalizationManager::GetLocalizedValue("half")
                                                  : fmt::format("{}%", item.amount);
    // The pattern is a translation, so fmt cannot check it at compile time; a malformed
    // placeholder throws here.
    title = fmt::format(fmt::runtime(LocalizationManager::GetLocalizedValue("elixir_shop")), share);
    Info->SetTheText(title);
    const int capacity = static_cast<int>(UserData::Elixir.Max());
    const int needed = rules::ElixirToFill(item.amount, capacity, UserData::GetPlayerElixir());
    const bool full = needed <= 0;
    myButton->interactable = !full;
    SetGrayed(*Icon, full);
    if (UnavailableBG) UnavailableBG->SetActive(full);
    if (BackgroundImage) {
        BackgroundImage->sprite = Database::GetShopBackground(full ? "gray" : "purple");
        BackgroundImage->color = full ? Rgb(0xafafaf) : kWhite;
    }
    if (full) {
        Price->SetText("-");
        ShopItemAmount->SetText("-");
        return;
    }
    const float gemsPerElixir = Shop::elixirGemCost;
    item.price = rules::ElixirPrice(needed, gemsPerElixir);
    // Turns the percentage into the elixir amount that the confirmation gets. InitElixir must not
    // run twice on the same copy, or it would take that amount for a percentage; Init avoids this
    // by copying the item afresh.
    item.amount = needed;
    Price->SetText(GroupedNumber(item.price));
    Price->color = UserData::GetPlayerGem() >= item.price ? kWhite : Rgb(0xf2564b);
    ShopItemAmount->SetText(GroupedNumber(needed));
}

void ShopItem::Clicked() {
    switch (item.type) {
        case ShopItemType::Chest: {
            const ChestType chest = EnumNamed(item.info, ChestType::None);
            // Relies on ChestShop1 to ChestShop4 standing together in the enum; a value placed
            // between them would count as a shop chest.
            const bool shopChest = chest >= ChestType::ChestShop1 && chest <= ChestType::ChestShop4;
            const int league = Database::GetActiveLeague(UserData::GetPlayerCups());
            if (shopChest && DialogChest::instance)
                DialogChest::Show(Database::GetChest(chest, league), item.price, item.id);
            break;
        }
        case ShopItemType::Gold: DialogShopConfirm::Show(item, nullptr); break;
        // Elixir passes the title that InitElixir composed, share included; gold gives none.
        case ShopItemType::Elixir: DialogShopConfirm::Show(item, &title); break;
        case ShopItemType::Gem:
            // The pack is granted by the reply, so that the server has it too.
            Shop::ShowWaitingIndicator();
            Service::Instance->BuyInAppItem(item.id);
            break;
        default: break;
    }
    // Reached from every case, since each one breaks instead of returning.
    Analytics::DesingEvent(fmt::format("Shop:{}:Started:{}", NameOf(item.type), item.id));
    AudioManager::PlaySoundSingle("Click");
}

void ShopPiggy::Init(const shopItemClass& shopItem) {
    item = shopItem;
    const int gems = UserData::GetGemsInPiggyCount();
    // At least 1, so that the slider never gets an empty range from 0 to 0.
    const int capacity = std::max(1, Attack::piggyCapacity);
    TxtAmount->SetText(gems <= 0 ? "0" : GroupedNumber(gems));
    PiggyFullSign->SetActive(gems == capacity);
    PiggySlider->SetRange(0, static_cast<float>(capacity));
    PiggySlider->SetValue(static_cast<float>(std::max(gems, 0)));
    PiggySliderText->SetTheText(fmt::format("{} <color=lime>{}</color> / {} {}",
                                            LocalizationManager::GetLocalizedValue("pre_piggy"), GroupedNumber(gems),
                                            capacity, LocalizationManager::GetLocalizedValue("post_piggy")));
    if (UnavailableBG) UnavailableBG->SetActive(gems <= 0);
}

void ShopPiggy::OnClicked() {
    // The pig is shaken empty; an empty one has nothing to give.
    if (UserData::GetGemsInPiggyCount() <= 0) return AudioManager::PlaySoundSingle("Denied");
    AudioManager::PlaySoundSingle("PiggyEmpty");
    Shop::ShowWaitingIndicator();
    Service::Instance->BuyInAppItem(item.id);
}

}  // namespace zorvers
