/*
 * Runs the two timed cards of the shop, the bundle and the discount. Init copies the offer, fills
 * in the texts and pictures and sets timeLeft from the server's clock; OnUpdate then takes frame
 * time off it through the shared CountDown. The timer flag is cleared when the time is out, so the
 * steps of an expiry run once for each Init. A click on a bundle goes straight to the service,
 * while a discount opens a confirm dialog first.
 */
#include <cmath>

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/services/time_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "rules/formulas.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_confirm.h"
#include "shop_social/shop_popup.h"

namespace zorvers {

namespace {

// Measured from the server's clock, not the device's, so both cards start from the time the server
// counts by.
int SecondsUntil(DateTime end) { return SecondsBetween(Database::instance->ServerClock, end); }

std::string Localized(std::string_view key) { return LocalizationManager::GetLocalizedValue(key); }

/// Counts a card's time down while it is visible; true once it has run out.
bool CountDown(double& timeLeft, LocalizeText& text) {
    timeLeft -= TimeManager::deltaTime;
    // Rounded up, so 0.4 s left still reads as 1 and 0 shows only when the time is out. A long
    // frame that ends at -1.3 would give -1, which max lifts to 0.
    text.SetTheText(Convertor::SecToString(std::max(0, static_cast<int>(std::ceil(timeLeft)))));
    return timeLeft <= 0;
}

}  // namespace

void ShopBundle::Init(const userBundleClass& held) {
    // Kept as a copy, since the expiry needs its id and the popup passes it on to the Init of its
    // own card.
    userBundle = held;
    bundle = Database::GetLeagueBundle(held.bundle_id);
    TxtBundleHeader->SetTranslateText(fmt::format("league_{}", bundle.league));
    TxtOff->SetTheText(fmt::format("{}%\n{}", bundle.discount, Localized("discount")));
    TxtMultiply->SetTheText(fmt::format("x{}\n{}", bundle.multiply, Localized("value")));
    ImgGem->sprite = Database::GetCardIcon(bundle.GemName);
    TxtGem->SetText(GroupedNumber(bundle.Gem));
    TxtGemName->SetTranslateText(bundle.GemName);
    ImgGold->sprite = Database::GetCardIcon(bundle.GoldName);
    TxtGold->SetText(GroupedNumber(bundle.Gold));
    TxtGoldName->SetTranslateText(bundle.GoldName);
    TxtGift->SetTranslateText(NameOf(bundle.card));

    giftItemSprites.clear();
    for (const std::string& name : Database::GetLeagueRarityItemNames(bundle.league, bundle.card))
        giftItemSprites.push_back(Database::GetItemIcon(name));
    cardIndex = 0;
    // Makes the first update show a gift at once instead of waiting for cardSwitchDuration.
    nextCardSwitch = 0;
    // Without item pictures the gift is a plain patch in the rarity's colour. White in the other
    // branch leaves the pictures untinted, also when an earlier Init had set a tint.
    if (giftItemSprites.empty()) {
        ImgGift->sprite = {};
        ImgGift->color = Database::GetRarityColor(bundle.card);
    } else {
        ImgGift->color = kWhite;
    }
    TxtBoostDuration->SetTheText(Convertor::SecToString(bundle.boostDuration));
    TxtInfo->SetTranslateText("one_time_bundle");
    timer = true;
    timeLeft = static_cast<float>(SecondsUntil(userBundle.end_time));
}

void ShopBundle::OnUpdate() {
    if (!timer) return;
    if (!giftItemSprites.empty() && Time::Now() > nextCardSwitch) {
        ImgGift->sprite = giftItemSprites[cardIndex];
        // With three pictures the index runs 0, 1, 2, 0. The check for an empty list also keeps
        // this remainder from dividing by zero.
        cardIndex = (cardIndex + 1) % giftItemSprites.size();
        nextCardSwitch = Time::Now() + cardSwitchDuration;
    }
    if (!CountDown(timeLeft, *TxtTime)) return;
    timer = false;
    RemoveBundle();
}

void ShopBundle::OnClickedInfo(const std::string& key) {
    Object& line = TxtInfo->Owner();
    // The line shrinks for 0.1 s, gets its new text at that moment and grows again after the same
    // delay, so the change of words is not seen. The three times have to stay equal.
    Tween::scale(line, 0.1f, Vec3{1}, Vec3{0});
    CallLater("InfoText", 0.1f, [this, key] { TxtInfo->SetTranslateText(key); });
    Tween::scale(line, 0.1f, Vec3{0}, Vec3{1}).delay = 0.1f;
    // Has to come before the start below, or it would end the new wait too. Without it, the wait
    // of an earlier tap could replace a newer text too soon.
    StopAllRoutines();
    StartRoutine(RenewInfo());
}

// Goes through OnClickedInfo, so the standard line comes back with the same shrinking and growing.
Routine ShopBundle::RenewInfo() {
    co_await Seconds(5);
    OnClickedInfo("one_time_bundle");
}

// Only a league bundle is reported to the service, while the shop hears of either kind. This card
// may be the popup's copy, which Hide destroys, so that call comes last.
void ShopBundle::RemoveBundle() {
    timer = false;
    if (bundle.type == BundleType::league_bundle) Service::Instance->BundleHasExpired(userBundle.id);
    if (Shop::instance) Shop::instance->BundleTimeOut(bundle.type);
    if (ShopPopup::instance && ShopPopup::instance->IsShown) ShopPopup::Hide();
}

void ShopBundle::OnClicked() {
    AudioManager::PlaySoundSingle("Click");
    // The reply grants the bundle, names its gift and shows it.
    Shop::ShowWaitingIndicator();
    if (ShopPopup::instance && ShopPopup::instance->IsShown) ShopPopup::instance->ConnectionIndicatorState(true);
    Service::Instance->BuyInAppItem(bundle.id);
}

void ShopDiscount::Init(const shopDiscountClass& offered) {
    discount = offered;
    // The type decides how the offer is looked up: heroes and items by related_id, chests by the
    // name in detail. An item that is not found leaves the picture and name as they were.
    switch (discount.type) {
        case ShopDiscountType::Hero:
            ImgItem->sprite = Database::GetAvatar(discount.related_id);
            TxtItem->SetTranslateText(NameOf(Database::GetHero(discount.related_id).hero));
            break;
        case ShopDiscountType::ItemUnlock:
            if (const itemsClass* item = Database::FindItem(discount.related_id)) {
                ImgItem->sprite = Database::GetItemIcon(item->name);
                TxtItem->SetTranslateText(item->name);
            }
            break;
        case ShopDiscountType::Chest:
            ImgItem->sprite = Database::GetCardIcon(discount.detail);
            TxtItem->SetTranslateText(discount.detail);
            break;
        default: break;
    }
    TxtOriginalPrice->SetText(GroupedNumber(discount.originalPrice));
    TxtPrice->SetText(GroupedNumber(rules::DiscountedPrice(discount.originalPrice, discount.discount)));
    TxtDiscount->SetTheText(fmt::format("{}%\n{}", discount.discount, Localized("discount")));
    timer = true;
    timeLeft = static_cast<float>(SecondsUntil(discount.end_time));
}

void ShopDiscount::OnUpdate() {
    if (!timer || !CountDown(timeLeft, *TxtTime)) return;
    // Cleared before the calls below, so one expiry asks for new offers once. The next Init sets
    // it again.
    timer = false;
    // An expired discount is off sale at once, whatever the next offers bring.
    Shop::instance->RemoveDiscount();
    Shop::instance->Hide();
    Service::Instance->GetShopOffers();
}

void ShopDiscount::OnClicked() {
    // Worked out from the same numbers and rule as in Init, so the dialog asks for the price that
    // the card shows.
    const int price = rules::DiscountedPrice(discount.originalPrice, discount.discount);
    DialogShopConfirm::Show(discount.id, ImgItem->sprite, price, Localized(TxtItem->Key()));
    Analytics::DesingEvent("Shop:Discount:Started:" + NameOf(discount.type));
    AudioManager::PlaySoundSingle("Click");
}

}  // namespace zorvers
