/*
 * Fills the calendar cards on offer and runs the calendar a player already holds. One Init shows
 * the offers, the other the running calendar, and each hides the other's view. For a running
 * calendar, SetActiveCalendarVisual works out the day and the button's state afresh from
 * activeCalendar and the server clock, so it is called again after a change. Until the next day
 * can be collected, OnUpdate counts down to local midnight and then closes the shop.
 */
#include <cmath>

#include "core/data/database.h"
#include "core/data/durations.h"
#include "core/data/number_format.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/services/time_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/ui/image.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"

namespace zorvers {

namespace {

std::string Localized(std::string_view key) { return LocalizationManager::GetLocalizedValue(key); }

}  // namespace

void ShopCalendarItem::Init(const shopItemClass& shopItem) {
    item = shopItem;
    // Meta that cannot be parsed becomes a default one, so the card is still filled in.
    meta = calendarMetaClass::FromJson(item.meta).value_or(calendarMetaClass{});
    Title->SetTranslateText(item.info);
    ShopItemAmount->SetText(GroupedNumber(item.amount));
    TxtCalendarDays->SetText(std::to_string(meta.days));
    TxtInitial->SetText(GroupedNumber(meta.init));
    TxtDaily->SetText(GroupedNumber(meta.daily));
    TxtDays->SetTheText(fmt::format("{} {}", Localized("for"), Counted("day", meta.days)));
    TxtOff->SetTheText(fmt::format("{}% {}", meta.discount, Localized("discount")));
}

void ShopCalendarItem::OnClicked() {
    AudioManager::PlaySoundSingle("Click");
    // The reply brings the running calendar and its first gems.
    Shop::ShowWaitingIndicator();
    Service::Instance->BuyInAppItem(item.id);
}

// ItemsHolder must be set and hold its cards by now, because cards added later are not picked up.
void ShopCalendar::OnCreate() {
    items.clear();
    for (const Ref<Object>& child : ItemsHolder->Children()) {
        if (auto card = child->Get<ShopCalendarItem>()) items.push_back(card);
    }
}

void ShopCalendar::Init(const std::vector<shopItemClass>& offers) {
    // Runs over the cards, not the offers: with two cards, a third offer is dropped and a single
    // offer hides the second card.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Owner().SetActive(i < offers.size());
        if (i < offers.size()) items[i]->Init(offers[i]);
    }
    ItemsHolder->SetActive(true);
    ActiveCalender->SetActive(false);
    // A countdown left over from a running calendar would otherwise go on and close the shop.
    timer = false;
}

void ShopCalendar::Init(const userCalendarClass& calendar) {
    activeCalendar = calendar;
    // An empty meta has no days, so the code below can read it, and the calendar counts as ended
    // once currentDay reaches 0.
    if (!activeCalendar.meta) activeCalendar.meta.emplace();
    ItemsHolder->SetActive(false);
    ActiveCalender->SetActive(true);
    DaysHolder7->SetActive(true);
    DaysHolder30->SetActive(true);
    // Only a length of exactly 7 uses the week; other lengths share the markers of the month.
    const bool week = activeCalendar.meta->days.size() == 7;
    Object& holder = week ? *DaysHolder7 : *DaysHolder30;
    (week ? *DaysHolder30 : *DaysHolder7).SetActive(false);
    imgDays.clear();
    for (const Ref<Object>& marker : holder.Children()) {
        // The picture to change is the marker's last child, after the label with the day's number.
        if (marker->ChildCount() > 0) imgDays.push_back(marker->Child(marker->ChildCount() - 1).Get<Image>());
    }
    SetActiveCalendarVisual();
}

void ShopCalendar::SetActiveCalendarVisual() {
    if (!activeCalendar.meta) return;
    const std::vector<int>& days = activeCalendar.meta->days;
    const int length = static_cast<int>(days.size());
    TxtGemAmountDaily->SetText(GroupedNumber(activeCalendar.daily_gem));
    canCollect = ended = timer = false;
    const auto dayCount = LocalDate(Database::instance->ServerClock) - LocalDate(activeCalendar.created);
    // Counts calendar dates, not spans of 24 hours. Created on the 3rd, it gives -1 on the 3rd,
    // when only the initial gems are due, and 0, the first day to collect, on the 4th.
    currentDay = static_cast<int>(dayCount.count()) - 1;

    if (currentDay < 0) {
        TxtCurrentDay->SetText("0");
        TxtDay->SetTranslateText("init_pay");
    } else if (currentDay < length) {
        TxtCurrentDay->SetText(std::to_string(currentDay + 1));
        TxtDay->SetTheText(fmt::format("{} {} {} {}", Localized("day"), currentDay + 1, Localized("from"), length));
        // A day holds 0 until it is collected and 1 afterwards.
        if (days[currentDay] == 0) {
            canCollect = true;
            TxtButon->SetTranslateText("get_intrest");
            ImgButtonIcon->sprite = Database::GetIcon("Gem");
        }
    } else {
        ended = true;
        TxtCurrentDay->SetText(std::to_string(currentDay + 1));
        TxtButon->SetTranslateText("end_calendar");
        TxtDay->SetTranslateText("end_calendar");
    }
    DrawMarkers(days);
    // Leaves the collect label and the gem icon in place, with no countdown to overwrite them.
    if (canCollect) return;
    // An ended calendar gets no timer, since OnUpdate would replace its button text.
    if (currentDay < length) StartCountdown();
    ImgButtonIcon->sprite = Database::GetIcon("Cross");
}

void ShopCalendar::DrawMarkers(const std::vector<int>& days) {
    int collectedDays = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const int day = static_cast<int>(i);
        const bool collected = days[i] == 1;
        collectedDays += collected ? 1 : 0;
        // Skips only the drawing: a collected day without a marker still counts in the total.
        if (i >= imgDays.size()) continue;
        imgDays[i]->sprite = day < currentDay    ? (collected ? SptCollected : SptMissed)
                             : day == currentDay ? (collected ? SptCollected : SptCurrentDay)
                                                 : SptEmpty;
    }
    // The initial gems are left out here and added for the label: 3 days of 50 make 150, shown as
    // 350 with 200 initial gems.
    totalCollected = activeCalendar.daily_gem * collectedDays;
    TxtCollected->SetText(GroupedNumber(activeCalendar.meta->init + totalCollected));
}

void ShopCalendar::StartCountdown() {
    const DateTime now = Database::instance->ServerClock;
    timer = true;
    timeLeft = static_cast<float>(SecondsBetween(now, NextLocalMidnight(now)));
}

void ShopCalendar::OnUpdate() {
    if (!timer) return;
    timeLeft -= TimeManager::deltaTime;
    // Rounds up, so 0.4 seconds still reads as 1, and a long frame that overshoots zero shows 0.
    TxtButon->SetTheText(Convertor::SecToString(std::max(0, static_cast<int>(std::ceil(timeLeft)))));
    if (timeLeft > 0) return;
    timer = false;
    if (Shop::instance) Shop::instance->Hide();
}

void ShopCalendar::OnIntrestCollected() {
    // Before the first day or after the last there is no entry to mark.
    if (!activeCalendar.meta || currentDay < 0 || currentDay >= std::ssize(activeCalendar.meta->days)) return;
    activeCalendar.meta->days[currentDay] = 1;
    SetActiveCalendarVisual();
}

void ShopCalendar::OnGetIntrestClicked() {
    AudioManager::PlaySoundSingle("Click");
    // At most one of ended and canCollect is true; with neither, the player is told to wait.
    if (ended) {
        Service::Instance->CalendarEnded(activeCalendar.id);
        DialogMessage::Show("end_calendar", "ok", "congrates");
        if (Shop::instance) Shop::instance->Hide();
    } else if (canCollect) {
        Shop::ShowWaitingIndicator();
        Service::Instance->CollectCalendar(activeCalendar.id, currentDay);
    } else {
        DialogMessage::Show("wait_intrest", "ok", "sorry");
    }
}

}  // namespace zorvers
