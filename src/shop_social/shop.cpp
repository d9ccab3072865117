/*
 * Runs the shop dialog, from its opening through the arrival of the goods to the scroll that
 * brings a chosen group into view. _Show picks the group and calls Reset, which clears the old
 * cards and asks the service for the item list. OnShopItemsRecieved makes the new cards and, a
 * moment later, FinishLayout sizes the groups, places them and starts the scroll. The flags
 * hasLeagueBundle, hasDiscount and hasCalendar say which offers stand. Bundles and the calendar
 * are also kept in UserData, which outlasts this dialog.
 */
#include "shop_social/shop.h"

#include <algorithm>

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "rewards/dialog_show_reward.h"
#include "shop_social/shop_cards.h"

namespace zorvers {

namespace {

const ResetAtLaunch statics{Shop::elixirGemCost};

constexpr float kGroupStart = 50, kGroupGap = 50;
/// Between the special offers, and around them inside their group.
constexpr float kSpecialGap = 30, kSpecialMargin = 35;

// The enum value is the index into Contents, so both must keep one order; at() throws if the array
// has no such entry.
Object& ContentOf(const Shop& shop, ShopItemType type) { return *shop.Contents.at(static_cast<std::size_t>(type)); }

// Reads a flag and clears it in one go, so each setting of it counts for one opening.
bool TakeFlag(std::string_view key) {
    if (Preferences::GetInt(key) != 1) return false;
    Preferences::SetInt(key, 0);
    return true;
}

// The room and the overlay button are checked separately, as either may be absent.
void LightShopButtons(bool lit) {
    if (Castle::instance) {
        if (lit)
            Castle::instance->HightlightRoom(RoomKind::Shop);
        else
            Castle::instance->DeHighlightRoom(RoomKind::Shop);
    }
    if (OverlayButtons::Instance) OverlayButtons::ShopButtonHighlight(lit);
}

}  // namespace

// Needs instance to be set, so it must not be called before OnCreate. The group is stored first
// because _Show chooses one itself only when it finds None.
void Shop::Show(ShopItemGroup group) {
    instance->focusedType = group;
    instance->_Show();
}

void Shop::OnCreate() {
    instance = this;
    // The ceiling of 100000 holds only until Reset puts in the one for the player's level.
    elixirConvertor.Init(IncType::VALUE, 0, 100000, 0);
    elixirConvertor.AddUIText(CurrentElixir);
    elixirConvertor.AddUISlider(ElixirSlider);
}

void Shop::OnStart() {
    Owner().SetActive(false);
    // The bundle and the calendar came with the login, before this castle had a shop.
    if (UserData::instance) UserData::instance->HandHoldingsToShop();
}

void Shop::_Show() {
    // The shop opens from ShopRoomIndex on: with an index of 5, a player at 4 gets nothing and one
    // at 5 gets in. Leaving here keeps the flags below for a later opening.
    if (UserData::GetRoadIndex() < Database::instance->RoadMapParameters.ShopRoomIndex) return;
    if (focusedType == ShopItemGroup::None) {
        // The first match wins: daily offers, then special offers, then a calendar that can be
        // collected. Flags after the match are not read, so they stay set for the next opening.
        // With no match the group stays None and nothing scrolls.
        if (TakeFlag("NewOffers"))
            focusedType = ShopItemGroup::Daily;
        else if (TakeFlag("NewBundle") || TakeFlag("NewDiscount"))
            focusedType = ShopItemGroup::SpecialOffers;
        else if (hasCalendar && CalendarItem->CanCollect())
            focusedType = ShopItemGroup::Calendar;
        LightShopButtons(false);
    }
    Analytics::DesingEvent("Shop:Open");
    Reset();
    ShowProcess();
    if (Castle::instance) Castle::instance->SelectShopRoom();
}

void Shop::Hide() {
    offersTimer = false;
    _Hide();
}

void Shop::ShowWaitingIndicator() {
    if (instance) instance->ConnectionIndicator->SetActive(true);
}

void Shop::Reset() {
    CurrentGem->SetText(GroupedNumber(UserData::GetPlayerGem()));
    CurrentGold->SetText(GroupedNumber(UserData::GetPlayerGold()));
    elixirConvertor.MaxSet(Database::GetPlayerElixir(UserData::GetPlayerLevel()));
    elixirConvertor.ChangeTo(UserData::GetPlayerElixir());
    // Ends a scroll left over from the last opening, which would otherwise pull the strip away
    // from the start set below.
    scrolling = false;
    // The strip opens where its first group stands.
    Scroller->SetHorizontalPosition(LocalizationManager::RightToLeft ? 1 : 0);
    ConnectionIndicator->SetActive(true);

    // The pattern is a translated text known only at run time, hence fmt::runtime. The cards count
    // from 0 and the leagues from 1, so the first card names "league_1".
    const std::string unlocks = LocalizationManager::GetLocalizedValue("unlocks");
    const auto daily = ContentOf(*this, ShopItemType::Daily).Children();
    for (std::size_t i = 0; i < daily.size(); ++i) {
        if (auto label = daily[i]->GetInChildren<LocalizeText>()) {
            label->SetTheText(fmt::format(fmt::runtime(unlocks),
                                          LocalizationManager::GetLocalizedValue(fmt::format("league_{}", i + 1))));
        }
    }
    // Only these four contents are emptied, because MakeCards clones their cards anew from each
    // list. The other contents keep the cards they have.
    for (ShopItemType type : {ShopItemType::Chest, ShopItemType::Gem, ShopItemType::Gold, ShopItemType::Elixir})
        ContentOf(*this, type).DestroyChildren();
    ContentOf(*this, ShopItemType::LeagueBundle).SetActive(false);
    // The calendar counts down from the server's clock, which only the item list brings up to date.
    CalendarItem->timer = false;
    Service::Instance->GetShopItems();
}

// Takes the answer to the request made in Reset. Expired offers are dropped before the contents
// are switched on or off, so the flags read below are up to date, and the layout comes last
// because it depends on which groups are active.
void Shop::OnShopItemsRecieved(const std::vector<shopItemClass>& items) {
    MakeCards(items);
    std::vector<shopItemClass> calendars;
    for (const shopItemClass& item : items) {
        if (item.type == ShopItemType::Piggy) PiggyItem->Init(item);
        if (item.type == ShopItemType::Calendar) calendars.push_back(item);
    }
    // Without a calendar of their own the player is shown those in the list; otherwise the active
    // one stays and is only redrawn.
    if (!hasCalendar) {
        CalendarItem->Init(calendars);
    } else {
        // The server's day may have turned since the calendar was last drawn.
        CalendarItem->SetActiveCalendarVisual();
    }
    RestartSpecialCountdowns();
    ContentOf(*this, ShopItemType::LeagueBundle).SetActive(hasLeagueBundle);
    ContentOf(*this, ShopItemType::Discount).SetActive(hasDiscount);
    Groups[static_cast<std::size_t>(ShopItemGroup::SpecialOffers)]->SetActive(hasLeagueBundle || hasDiscount);
    CallLater("FinishLayout", 0.1f, [this] { FinishLayout(); });
}

// Goes through the list once for each type, so that cards of one type keep the order in which they
// came.
void Shop::MakeCards(const std::vector<shopItemClass>& items) {
    const int league = Database::GetActiveLeague(UserData::GetPlayerCups());
    for (ShopItemType type : {ShopItemType::Gem, ShopItemType::Gold, ShopItemType::Elixir, ShopItemType::Chest}) {
        const Object& pattern = type == ShopItemType::Chest    ? *ChestButton
                                : type == ShopItemType::Elixir ? *ElixirButton
                                : type == ShopItemType::Gold   ? *GoldButton
                                                               : *GemButton;
        for (const shopItemClass& item : items) {
            if (item.type != type) continue;
            // Just one of these two chests is on show: league 2 and below get "ChestShop3", league
            // 3 and above get "ChestShop4".
            if (type == ShopItemType::Chest &&
                ((league >= 3 && item.info == "ChestShop3") || (league <= 2 && item.info == "ChestShop4")))
                continue;
            Object& card = pattern.Clone(ContentOf(*this, type));
            card.name = item.info;
            // The clone is set to full size, full opacity and active, whatever state the pattern
            // is in.
            card.SetLocalScale(Vec3{1});
            if (auto group = card.Get<CanvasGroup>()) group->alpha = 1;
            card.SetActive(true);
            card.Get<ShopItem>()->Init(item);
        }
    }
}

// The order matters: ScrollToFocus works from the positions and the strip width that LayOutGroups
// sets. The waiting mark put up by Reset goes only once everything stands.
void Shop::FinishLayout() {
    LayOutOffers();
    LayOutGroups();
    ScrollToFocus();
    ConnectionIndicator->SetActive(false);
}

void Shop::FitSpecialOffers() {
    // The group is as wide as the cards that it holds, so that a lone card does not stand in an empty field.
    float width = 0;
    for (ShopItemType type : {ShopItemType::LeagueBundle, ShopItemType::Discount}) {
        Object& content = ContentOf(*this, type);
        // The gap is added only before a second card. Cards of 400 and 300 give 730, so the group
        // becomes 800 wide and the ribbon stops at 560; a lone card of 400 gives 470 and 440.
        if (content.Active()) width += content.Ui().Width() + (width > 0 ? kSpecialGap : 0);
    }
    Object& group = *Groups[static_cast<std::size_t>(ShopItemGroup::SpecialOffers)];
    group.Ui().SetWidth(width + 2 * kSpecialMargin);
    if (const Ref<Object> ribbon = group.Find("Ribbon")) ribbon->Ui().SetWidth(std::min(width + 40, 560.f));
}

void Shop::LayOutGroups() {
    FitSpecialOffers();
    // Read from the right, the strip and its groups hang from its right end, so the steps go leftwards.
    const float forward = LocalizationManager::RightToLeft ? -1 : 1;
    // Groups of 600 and 800 stand at 50 and 700, and the strip becomes 1550 wide, with one gap
    // after the last. Hidden groups take no room. Read from the right, the positions are -50 and
    // -700.
    float x = kGroupStart;
    for (const Ref<Object>& group : Groups) {
        if (!group->Active()) continue;
        group->Ui().SetAnchoredPosition({forward * x, -20});
        x += group->Ui().Width() + kGroupGap;
    }
    ShopHolder->Ui().SetWidth(x);
}

// For a shop already laid out, since the target comes from where the groups stand now.
void Shop::SetFocus(ShopItemGroup group) {
    focusedType = group;
    ScrollToFocus();
}

void Shop::ScrollToFocus() {
    if (focusedType == ShopItemGroup::None) return;
    Object& group = *Groups.at(static_cast<std::size_t>(focusedType));
    // The strip travels by as much as it is wider than the view that holds it.
    const float travel = ShopHolder->Ui().Width() - ShopHolder->Parent()->Ui().Width();
    startScrolling = Scroller->HorizontalPosition();
    // Measured from the end where the strip starts, which is its right end when read from the right.
    const bool fromTheRight = LocalizationManager::RightToLeft;
    const float groupX = std::abs(group.Ui().AnchoredPosition().x);
    // The focused group comes to stand half a gap from the view's edge, where nothing of the group before it, nor of
    // that group's ribbon, is left cut off at the edge.
    const float along = travel <= 0 ? 0 : std::clamp((groupX - kGroupGap / 2) / travel, 0.f, 1.f);
    endScrolling = fromTheRight ? 1 - along : along;
    startTime = Time::Now();
    scrolling = true;
}

// Moves the strip evenly over one second. The elapsed time is capped at 1, so a late frame cannot
// overshoot, and the group pulses only after the strip has arrived.
void Shop::RunFocusScroll() {
    if (!scrolling) return;
    const float elapsed = Time::Now() - startTime;
    Scroller->SetHorizontalPosition(std::lerp(startScrolling, endScrolling, std::min(elapsed, 1.f)));
    if (elapsed <= 1) return;
    Scroller->SetHorizontalPosition(endScrolling);
    scrolling = false;
    if (focusedType == ShopItemGroup::None) return;
    // Once up and back down.
    Tween::scale(Groups.at(static_cast<std::size_t>(focusedType)), 0.2f, Vec3{1}, Vec3{1.05f}).loopStyle =
        TweenLoop::pingpong;
}

void Shop::OnUpdate() {
    if (BackPressed()) return Hide();
    RunOffersCountdown();
    RunFocusScroll();
    elixirConvertor.Update();
}

// Only lights the buttons and never dims them. It reads "NewBundle" without clearing it, which is
// left to _Show.
void Shop::CheckShopButtonState() {
    if (Preferences::GetInt("NewBundle") == 1 || (hasCalendar && CalendarItem->CanCollect())) LightShopButtons(true);
}

// For a purchase of one kind. Only gems, gold and elixir bring up the reward dialog here, and a
// discount is taken off the shelf. The shop may already be shut when the answer comes, so it is
// hidden only if active.
void Shop::InAppShopSuccesful(ShopItemType type, int count) {
    ConnectionIndicator->SetActive(false);
    if (type == ShopItemType::Discount) RemoveDiscount();
    if (type == ShopItemType::Gem || type == ShopItemType::Gold || type == ShopItemType::Elixir) {
        const PlayerData resource = type == ShopItemType::Gem    ? PlayerData::Gem
                                    : type == ShopItemType::Gold ? PlayerData::Gold
                                                                 : PlayerData::Elixir;
        if (DialogShowReward::instance) DialogShowReward::Show(resource, count, RewardSource::Shop);
    }
    if (Owner().Active()) Hide();
    AudioManager::PlaySoundSingle("ShopOK");
}

// For a purchase of several things at once, after which the league bundle is removed whatever the
// type. An itemID of -1 means that no item came with it, and the dialog is given null.
void Shop::InAppShopSuccesful(ShopItemType, int gem, int gold, int itemID) {
    ConnectionIndicator->SetActive(false);
    if (DialogShowReward::instance)
        DialogShowReward::Show(gem, gold, itemID == -1 ? nullptr : Database::FindItem(itemID));
    LeagueBundle->RemoveBundle();
    AudioManager::PlaySoundSingle("ShopOK");
}

void Shop::OnShopActiveBundleRecieved(const userBundleClass& bundle, bool isNew) {
    if (isNew) {
        Preferences::Delete("BundlePopup");
        Preferences::SetInt("NewBundle", 1);
        LightShopButtons(true);
    }
    // Held for the run, so that the next castle shows it too.
    auto& held = UserData::instance->heldBundles;
    // Added only if no held bundle has this id, so receiving the same one again does not double
    // it. The card is drawn from the new data either way.
    if (std::ranges::find(held, bundle.id, &userBundleClass::id) == held.end()) held.push_back(bundle);
    hasLeagueBundle = true;
    LeagueBundle->Init(bundle);
}

void Shop::RestartSpecialCountdowns() {
    // The cards count down only while the shop is open, so they start again from the clock that the list brought.
    // What ran out while the shop was shut goes without closing the shop in the player's face.
    if (hasLeagueBundle) {
        // Init runs first so that timeLeft is fresh when tested. An expired bundle is reported and
        // goes through DropLeagueBundle, not BundleTimeOut, because the latter would also hide the
        // shop.
        LeagueBundle->Init(LeagueBundle->GetUserBundle());
        if (LeagueBundle->timeLeft <= 0) {
            LeagueBundle->timer = false;
            Service::Instance->BundleHasExpired(LeagueBundle->userBundle.id);
            DropLeagueBundle();
        }
    }
    if (hasDiscount) {
        Discount->Init(discount);
        if (Discount->timeLeft <= 0) {
            Discount->timer = false;
            RemoveDiscount();
            // Asks for the offers again once the old discount has gone.
            Service::Instance->GetShopOffers();
        }
    }
}

// Forgets the bundle in UserData too; a copy left there would outlive the offer. The special
// offers group stays as long as a discount still fills it.
void Shop::DropLeagueBundle() {
    hasLeagueBundle = false;
    std::erase_if(UserData::instance->heldBundles,
                  [&](const userBundleClass& held) { return held.id == LeagueBundle->userBundle.id; });
    ContentOf(*this, ShopItemType::LeagueBundle).SetActive(false);
    Groups[static_cast<std::size_t>(ShopItemGroup::SpecialOffers)]->SetActive(hasDiscount);
}

// Called for a time that ran out. IsClosing keeps a shop that is already on its way out from being
// hidden a second time.
void Shop::BundleTimeOut(BundleType type) {
    if (type == BundleType::league_bundle) DropLeagueBundle();
    if (Owner().Active() && !IsClosing()) Hide();
}

void Shop::RemoveDiscount() {
    hasDiscount = false;
    ContentOf(*this, ShopItemType::Discount).SetActive(false);
    Groups[static_cast<std::size_t>(ShopItemGroup::SpecialOffers)]->SetActive(hasLeagueBundle);
}

// Kept in UserData as well as on the card, and hasCalendar makes later item lists redraw this
// calendar instead of showing those in the list.
void Shop::OnHasActiveCalendar(const userCalendarClass& calendar) {
    UserData::instance->heldCalendar = calendar;
    hasCalendar = true;
    CalendarItem->Init(calendar);
}

void Shop::OnCalendarIntrestCollected() {
    CalendarItem->OnIntrestCollected();
    // Copied back after the card has taken note of the collection, so that the held calendar does
    // not fall behind the one on the card.
    UserData::instance->heldCalendar = CalendarItem->activeCalendar;
}

// With the flag down, the next item list fills the card from its own calendars again.
void Shop::OnCalendarEnded() {
    hasCalendar = false;
    UserData::instance->heldCalendar.reset();
}

}  // namespace zorvers
