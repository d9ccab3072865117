/*
 * Receives the daily offers and the discount, lays the offers out as cards, counts down to their
 * end and handles what the player takes. A reply replaces Shop::offers; LayOutOffers turns that
 * list into cards, and each ShopOffer then holds its own copy. A card offer goes through the
 * confirmation, and CardBoughtSuccesful gives out the bought cards, while a free one is requested
 * and marked as collected in ShopOffer::Clicked itself. When the countdown ends, new offers are
 * asked for.
 */
#include <cmath>

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/local_notification_manager.h"
#include "core/services/time_manager.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_confirm.h"
#include "shop_social/shop_layout.h"

namespace zorvers {

namespace {

// Measured on the server's clock; LayOutOffers takes zero or less as run out.
int SecondsUntil(DateTime end) { return SecondsBetween(Database::instance->ServerClock, end); }

}  // namespace

// Stores the reply without building cards, which is left to LayOutOffers. A missing or already
// purchased discount leaves the one held before as it was.
void Shop::OnShopOffersRecieved(const std::vector<shopOfferClass>& newOffers, bool offersAreNew,
                                const std::optional<shopDiscountClass>& newDiscount, bool discountIsNew) {
    offers = newOffers;
    if (offersAreNew) Preferences::SetInt("NewOffers", 1);
    if (newDiscount && !newDiscount->purchased) {
        discount = *newDiscount;
        if (discountIsNew) Preferences::SetInt("NewDiscount", 1);
        hasDiscount = true;
        Discount->Init(discount);
    }
    // Tests the stored flags, not the arguments, so a later reply with nothing new still
    // highlights the shop while a flag is set.
    if (Preferences::GetInt("NewOffers") == 1 || Preferences::GetInt("NewDiscount") == 1) {
        if (Castle::instance) Castle::instance->HightlightRoom(RoomKind::Shop);
        if (OverlayButtons::Instance) OverlayButtons::ShopButtonHighlight(true);
    }
}

void Shop::LayOutOffers() {
    Object& container = *Contents.at(static_cast<std::size_t>(ShopItemType::Daily));
    const auto held = container.Children();
    // Removes only as many cards as there are offers. Four offers over six locked cards destroy 0
    // to 3 and keep the last two. The new cards get indices 4 to 7, after the destroyed and before
    // the locked ones, so they end up as 0 to 3, where the next call expects them.
    for (std::size_t i = 0; i < offers.size() && i < held.size(); ++i) held[i]->Destroy();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const shopOfferClass& offer = offers[i];
        const Object& pattern = offer.kind == ShopOfferKind::DailyCard ? *CardButton : *FreeButton;
        Object& card = pattern.Clone(container);
        card.name = fmt::format("Offer{}", i + 1);
        // Destroyed cards still count among the children until the frame ends.
        card.SetSiblingIndex(static_cast<int>(std::min(offers.size(), held.size()) + i));
        card.SetLocalScale(Vec3{1});
        if (auto group = card.Get<CanvasGroup>()) group->alpha = 1;
        card.Ui().SetAnchoredPosition(shop_layout::OfferPlace(static_cast<int>(i)));
        card.SetActive(true);
        card.Get<ShopOffer>()->Init(offer);
    }
    // With no offers there is no time to count down to.
    offersTimer = !offers.empty();
    // The first offer's end stands for all of them, as there is one countdown.
    if (offersTimer) offersTimeLeft = static_cast<float>(SecondsUntil(offers.front().end_time));
    // Offers that ran out while the shop was shut are renewed without closing it in the player's face.
    if (offersTimer && offersTimeLeft <= 0) {
        // Off before the request, so that RunOffersCountdown does not ask a second time and close
        // the shop.
        offersTimer = false;
        Service::Instance->GetShopOffers();
    }
    OffersTimeLeft->Owner().SetActive(offersTimer);
}

void Shop::RunOffersCountdown() {
    if (!offersTimer) return;
    offersTimeLeft -= TimeManager::deltaTime;
    // Rounded up, so that 0.4 seconds left still reads as 1 and zero does not show early.
    OffersTimeLeft->SetText(Convertor::SecToString(static_cast<int>(std::ceil(offersTimeLeft))));
    if (offersTimeLeft > 0) return;
    offersTimer = false;
    Service::Instance->GetShopOffers();
    Hide();
}

// Gives the bought cards, asks for fresh offers, closes the shop and shows the reward. `source`
// must be exactly "Offer" or "Discount" for the last two lines to act.
void Shop::CardBoughtSuccesful(int itemID, int count, const std::string& source) {
    ConnectionIndicator->SetActive(false);
    UserData::instance->GainCards({{itemID, 1, count}});
    const itemsClass* item = Database::FindItem(itemID);
    // An id missing from the database still gives the cards; its number is logged in place of a
    // name and no reward is shown.
    const std::string name = item ? item->name : std::to_string(itemID);
    Analytics::SourceEvent("Card", count, ResourceType::Buy, name);
    Service::Instance->GetShopOffers();
    // The shop may already be shut or closing when this runs.
    if (Owner().Active() && !IsClosing()) Hide();
    AudioManager::PlaySoundSingle("ShopOK");
    if (item && DialogShowReward::instance) {
        if (count > 1)
            DialogShowReward::Show(*item, count);
        else
            DialogShowReward::Show(*item, RewardSource::Shop);
    }
    if (source == "Offer") Analytics::DesingEvent("Shop:Offer:Card:Completed:" + name);
    if (source == "Discount") RemoveDiscount();
}

// Passes on what is left of the countdown, cut to whole seconds: 90.7 becomes 90.
void Shop::OnFreeOfferCollected() {
    LocalNotificationManager::SetLocalNotification(LocalNotificationType::FreeOffer, static_cast<int>(offersTimeLeft));
    Hide();
}

void ShopOffer::Init(const shopOfferClass& shopOffer) {
    offer = shopOffer;
    // Off by default; InitProgress shows it again only for a card the player owns.
    if (ProgressGO) ProgressGO->SetActive(false);
    if (BuyButton) BuyButton->interactable = true;
    if (offer.kind == ShopOfferKind::DailyCard) {
        InitCard();
    } else if (offer.type == "ChestDaily") {
        Info->SetTranslateText(offer.type);
        Icon->sprite = Database::GetCardIcon(offer.type);
        Amount->SetTranslateText(fmt::format("league_{}", Database::GetActiveLeague(UserData::GetPlayerCups())));
        Price->SetTranslateText("free");
    } else if (offer.type == "Gold" || offer.type == "Gem") {
        Info->SetTranslateText(offer.type);
        Icon->sprite = Database::GetCardIcon(offer.type);
        Amount->SetText(GroupedNumber(offer.count));
        Price->SetTranslateText("free");
    }
    if (offer.kind != ShopOfferKind::DailyCard && PriceIcon) PriceIcon->Owner().SetActive(false);
    // Comes after the branches above because they write the price and can show its icon, both of
    // which ShowTaken overrides.
    if (offer.collected) ShowTaken();
    SetGrayed(*Icon, offer.collected);
    if (BG) SetGrayed(*BG, offer.collected);
}

void ShopOffer::ShowTaken() {
    if (PriceIcon) PriceIcon->Owner().SetActive(false);
    Price->SetTranslateText("collected");
    // A taken offer's button dims like any other that cannot be pressed.
    if (BuyButton) BuyButton->interactable = false;
}

void ShopOffer::InitCard() {
    const itemsClass* card = Database::FindItem(offer.item_id);
    if (!card) return;
    Info->SetTranslateText(card->name);
    Rarity->SetTranslateText(NameOf(card->rarity_type));
    if (BG) BG->color = Database::GetRarityColor(card->rarity_type).WithAlpha(1);
    Icon->sprite = Database::GetItemIcon(card->name);
    Price->SetText(GroupedNumber(offer.price));
    if (PriceIcon) {
        PriceIcon->Owner().SetActive(true);
        PriceIcon->sprite = Database::GetIcon(NameOf(offer.payType));
    }
    // A single card is offered as a new one, so it shows no upgrade progress and counts as taken
    // once the player has it.
    if (offer.count <= 1) {
        Amount->SetTranslateText("new_trap");
        if (UserData::ItemIsUnlocked(card->id)) ShowTaken();
        return;
    }
    Amount->SetText(fmt::format("x{}", offer.count));
    InitProgress(*card);
}

void ShopOffer::InitProgress(const itemsClass& card) {
    // Progress toward the next level needs an owned card; a card that the player lacks shows none.
    const itemUnlockClass* owned = UserData::GetItemUnlockInfo(card.id);
    if (!owned || !ProgressGO) return;
    const int lastLevel = Database::GetItemUpgradeLastLevel(card.rarity_type);
    const ItemUpgradesClass* next = Database::GetItemUpgrade(card.rarity_type, owned->level + 1);
    ProgressGO->SetActive(true);
    // A missing row for the next level is treated like the last level: a full bar of 1 out of 1.
    if (owned->level >= lastLevel || !next) {
        ItemCards->SetTranslateText("max_upgrade");
        Progress->SetRange(0, 1);
        Progress->SetValue(1);
        return;
    }
    Progress->SetRange(0, static_cast<float>(next->upgrade_count));
    // The count is not capped: 25 cards toward 20 read "25 / 20", and from 20 on the bar and the
    // arrow change their look.
    ItemCards->SetText(fmt::format("{} / {}", GroupedNumber(owned->cards), GroupedNumber(next->upgrade_count)));
    Progress->SetValue(static_cast<float>(owned->cards));
    if (owned->cards >= next->upgrade_count) {
        ProgressFillImage->sprite = Database::GetIcon("GreenProgress");
        ImgUpgradeArrow->color = Rgb(0x00aa00);
    }
}

void ShopOffer::Clicked() {
    if (offer.collected) return;
    AudioManager::PlaySoundSingle("Click");
    if (offer.kind != ShopOfferKind::DailyFree) {
        DialogShopConfirm::Show(offer);
        if (const itemsClass* card = Database::FindItem(offer.item_id))
            Analytics::DesingEvent("Shop:Offer:Card:Started:" + card->name);
        return;
    }
    if (offer.type == "ChestDaily" && DialogOpenChest::instance) {
        DialogOpenChest::Show("ChestDaily");
    } else if ((offer.type == "Gold" || offer.type == "Gem") && DialogShowReward::instance) {
        DialogShowReward::Show(offer.type == "Gold" ? PlayerData::Gold : PlayerData::Gem, offer.count,
                               RewardSource::Shop);
    }
    // The reward is already on its way to the screen: a free offer does not wait for the reply.
    Service::Instance->BuyOffer(offer.id);
    // The card holds only a copy, so the shop's list is marked as well; otherwise LayOutOffers,
    // run again on the same list, would show the offer as free once more.
    for (shopOfferClass& held : Shop::instance->offers) {
        if (held.id == offer.id) held.collected = true;
    }
    offer.collected = true;
    Shop::instance->OnFreeOfferCollected();
    Analytics::DesingEvent("Shop:Offer:Free:" + offer.type);
}

}  // namespace zorvers
