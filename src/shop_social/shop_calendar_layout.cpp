/*
 * Builds the calendar group: a row of offer cards and, over the same area, the panel of the
 * running calendar. CalendarGroup creates the ShopCalendar, and the helpers store the labels,
 * pictures and holders they make in its fields or in those of a ShopCalendarItem, and bind the
 * buttons. The texts that depend on data stay empty here and are filled by the Init methods. The
 * panel starts hidden, so the offers are what shows first.
 */
#include "shop_social/shop_cards.h"
#include "shop_social/shop_layout.h"

namespace zorvers::shop_layout {

using namespace kit;

namespace {

void OfferCard(Object& parent, int index) {
    Object& card = Panel(parent, fmt::format("CalendarOffer{}", index + 1), Surface::Tile, Sized(440, 570), kGem);
    auto& offer = card.Add<ShopCalendarItem>();
    offer.Title = Label(card, {}, AlongTop(54, 12, 20), kCaption.Sized(34));
    Object& page = Panel(card, "Page", Surface::Paper, At(anchor::kTop, {0, -70}, {200, 180}));
    Picture(page, "Icons/Card/calendar", Fill(8)).keepAspect = true;
    offer.TxtCalendarDays = Label(page, {}, Fill({36, 36, 64, 28}), kTitle.Sized(60));
    offer.TxtDays = Label(card, {}, At(anchor::kTop, {0, -252}, {400, 40}), kCaption);
    // Makes one row with a caption, a gem and an amount, and returns the amount for Init to fill.
    // The rows are 52 high and start 56 apart, which leaves 4 between them; the last ends at 460,
    // above the button, whose top is at 482 of the card's 570.
    const auto line = [&](Name name, Name key, float y) -> Ref<LocalizeText> {
        Object& row = Panel(card, name, Surface::Inset, At(anchor::kTop, {0, y}, {390, 52}));
        Label(row, key, At(anchor::kLeft, {14, 0}, {230, 46}), kNote.Left());
        Picture(row, "Icons/Gem", At(anchor::kRight, {-8, 0}, {42, 42}));
        LocalizeText& amount = Label(row, {}, At(anchor::kRight, {-56, 0}, {120, 46}), kNumber.Right());
        MirrorWhenReadFromRight(row);
        return amount;
    };
    offer.TxtInitial = line("Now", "calendar_now", -296);
    offer.TxtDaily = line("Daily", "calendar_daily", -352);
    offer.ShopItemAmount = line("Total", "calendar_total", -408);
    // Beside the page, clear of the title and of the next card.
    offer.TxtOff = Seal(card, "Off", anchor::kTopRight, kRed, 76);
    TextButton(card, "Buy", "shop_get", At(anchor::kBottom, {0, 8}, {300, 80}), "green")
        .onClick.Bind(offer, &ShopCalendarItem::OnClicked);
    offer.UnavailableBG = Group(card, "Unavailable", Fill());
    offer.UnavailableBG->SetActive(false);
    MirrorWhenReadFromRight(card);
}

void Marker(Object& holder, int day, Vec2 size) {
    Object& marker = Panel(holder, fmt::format("Day{}", day + 1), Surface::Inset, Sized(size));
    Label(marker, {}, AlongTop(size.y * 0.36f, 2, 4), kNote.Sized(size.y * 0.26f)).SetText(std::to_string(day + 1));
    // Must stay the last child: ShopCalendar::Init takes the last child of each marker as the
    // picture that shows the day's state. Sizes follow the marker's height, so the star is about
    // 73 across in the week and 36 in the month.
    Picture(marker, "Icons/StarEmpty", Centered({0, -size.y * 0.12f}, Vec2{size.y * 0.56f})).keepAspect = true;
}

void BuildRunning(ShopCalendar& calendar, Object& parent) {
    Object& panel = Panel(parent, "ActiveCalendar", Surface::Paper, Fill());
    calendar.ActiveCalender = panel;
    Object& today = Panel(panel, "Today", Surface::Round, At(anchor::kTopLeft, {24, -20}, {130, 130}), kGem);
    calendar.TxtCurrentDay = Label(today, {}, Fill(14), kTitle.Sized(64));
    calendar.TxtDay = Label(panel, {}, At(anchor::kTopLeft, {180, -34}, {700, 56}), kHeading.Left());
    Label(panel, "calendar_info", At(anchor::kTopLeft, {180, -96}, {700, 40}), kNote.Left());

    // Seven markers of 110 with six gaps of 14 take 854 of the 880.
    Object& week = Row(panel, "Days7", At(anchor::kTop, {0, -176}, {880, 140}), 14);
    for (int day = 0; day < 7; ++day) Marker(week, day, {110, 130});
    calendar.DaysHolder7 = week;
    // Three rows of ten, clear of the two lines and the button below.
    Object& month = Grid(panel, "Days30", At(anchor::kTop, {0, -160}, {880, 204}), {80, 64}, 6);
    for (int day = 0; day < 30; ++day) Marker(month, day, {80, 64});
    calendar.DaysHolder30 = month;

    // Two of these stand side by side: the first spans 24 to 444, the second starts at 470.
    const auto line = [&](Name name, Name key, float x) -> Ref<LocalizeText> {
        Object& row = Panel(panel, name, Surface::Inset, At(anchor::kBottomLeft, {x, 118}, {420, 60}));
        Label(row, key, At(anchor::kLeft, {14, 0}, {250, 50}), kNote.Left());
        Picture(row, "Icons/Gem", At(anchor::kRight, {-8, 0}, {46, 46}));
        LocalizeText& amount = Label(row, {}, At(anchor::kRight, {-60, 0}, {100, 50}), kNumber.Right());
        MirrorWhenReadFromRight(row);
        return amount;
    };
    calendar.TxtGemAmountDaily = line("Daily", "calendar_daily", 24);
    calendar.TxtCollected = line("Collected", "calendar_collected", 470);

    // Built without a text, because label and icon change between collecting, waiting and ended.
    Button& collect = BlankButton(panel, "Collect", At(anchor::kBottom, {0, 16}, {420, 92}), "green");
    calendar.ImgButtonIcon = Picture(collect.Owner(), "Icons/Gem", At(anchor::kLeft, {20, 4}, {60, 60}));
    // The left inset of 90 keeps the text clear of the icon, which ends at 80.
    calendar.TxtButon = Label(collect.Owner(), {}, Fill({90, 20, 12, 18}), kNumber);
    collect.onClick.Bind(calendar, &ShopCalendar::OnGetIntrestClicked);
    MirrorWhenReadFromRight(panel);
    panel.SetActive(false);
}

}  // namespace

ShopCalendar& CalendarGroup(Object& parent) {
    Object& root = Group(parent, "CalendarGroup");
    auto& calendar = root.Add<ShopCalendar>();
    Object& offers = Row(root, "Offers", Fill(), 40);
    calendar.ItemsHolder = offers;
    // The number of cards made here is the most offers the group can show, since
    // ShopCalendar::Init fills existing cards and makes none. Each child needs a ShopCalendarItem
    // to be found by OnCreate.
    for (int i = 0; i < 2; ++i) OfferCard(offers, i);
    BuildRunning(calendar, root);
    calendar.SptEmpty = Sprite::Find("Icons/StarEmpty");
    calendar.SptCollected = Sprite::Find("Icons/Tick");
    calendar.SptMissed = Sprite::Find("Icons/Cross");
    // Stands for today while it is uncollected; once collected, today gets the tick like earlier
    // days.
    calendar.SptCurrentDay = Sprite::Find("Icons/Gem");
    return calendar;
}

}  // namespace zorvers::shop_layout
