/*
 * Builds the battle log dialog and the three kinds of row that fill it. BuildBattleLog makes the
 * frame, tabs, cup counter and lists and hands each piece to the Notifications component, which
 * later makes rows from the template paths it is given. The row builders do the same for
 * NotificationItem: they create the pictures and labels, store them in its fields and bind its
 * buttons. Paths and list order have to agree between the templates, the arrays and the code that
 * indexes them.
 */
#include "core/ui/kit/kit.h"
#include "platform/scene/templates.h"
#include "shop_social/notifications.h"
#include "shop_social/social_layout.h"

namespace zorvers {
namespace {

using namespace kit;

// Shared by all rows; the news texts take their width from it, 1300 - 170 = 1130, which leaves 30
// free after their start at 140.
constexpr float kRowWidth = 1300;

LocalizeText& AmountIn(Object& parent, Name sprite, const Place& place) {
    return Amount(parent, sprite, place, kNumber.Sized(34)).text;
}

/// The outcome of an attack, from either side.
NotificationItem& BuildResultRow(Object& row, bool defense) {
    Put(row, At(anchor::kTop, {}, {kRowWidth, 176}));
    row.Add<CanvasGroup>();
    Object& card = Panel(row, "Card", Surface::Paper, Fill());
    MirrorWhenReadFromRight(card);
    auto& item = row.Add<NotificationItem>();

    Button& icon = BlankButton(card, "Icon", At(anchor::kLeft, {16, 0}, {104, 104}), "blue");
    // The button's own image is made clear, so that only the picture laid over it shows while the
    // button still takes the tap.
    icon.Owner().Get<Image>()->color = kClear;
    item.Icon = Picture(icon.Owner(), "Icons/Win", Fill());
    icon.onClick.Bind(item, &NotificationItem::OnIconClicked);

    Object& title = Panel(card, "TitleBG", Surface::Round, At(anchor::kTopLeft, {134, -16}, {360, 60}));
    item.titleBG = title.Get<Image>();
    item.Title = Label(title, {}, Fill(6), kHeading.Sized(36));
    // Above the lip along the card's foot, with room under the line for the marks that Arabic sets below its letters.
    item.NotifTime = Label(card, {}, At(anchor::kBottomLeft, {134, 28}, {360, 36}), kNote.Sized(25).Left());

    Object& opponent = Panel(card, "Opponent", Surface::Inset, At(anchor::kLeft, {510, 0}, {330, 144}));
    MirrorWhenReadFromRight(opponent);
    item.Avatar = Picture(opponent, {}, At(anchor::kLeft, {8, 0}, {110, 110}));
    item.OpponentName = Label(opponent, {}, At(anchor::kTopLeft, {126, -10}, {196, 44}), kBody.Colored(kInk).Left());
    item.OpponentLevel = AmountIn(opponent, "Icons/XP", At(anchor::kBottomLeft, {120, 14}, {90, 50}));
    item.OpponentCups = AmountIn(opponent, "Icons/Cup", At(anchor::kBottomLeft, {212, 14}, {110, 50}));

    Object& stars = Group(card, "StarsHolder", At(anchor::kTopLeft, {134, -78}, {240, 36}));
    MirrorWhenReadFromRight(stars);
    // The stars start at 8, 50 and 92. A full star lies over an empty one at the same place, and
    // only the full one is kept in PercentStars, so switching it off uncovers the empty one.
    for (int i = 0; i < 3; ++i) {
        const Place place = At(anchor::kLeft, {8 + 42.f * i, 0}, {36, 36});
        Picture(stars, "Icons/StarEmpty", place);
        item.PercentStars[i] = Picture(stars, "Icons/Star", place).Owner();
    }
    item.StarsHolder = stars;
    item.Percent = Label(card, {}, At(anchor::kTopLeft, {384, -74}, {150, 44}), kNumber.Left());

    Object& amounts = Column(card, "Amounts", At(anchor::kLeft, {852, 0}, {164, 150}), 0);
    item.Gold = AmountIn(amounts, "Icons/Gold", Sized(164, 50));
    item.Elixir = AmountIn(amounts, "Icons/Elixir", Sized(164, 50));
    item.Cup = AmountIn(amounts, "Icons/Cup", Sized(164, 50));

    // Only a defense can be replayed or avenged from its row. In an attack row ReplyButton and
    // RevengeButton stay unset.
    if (defense) {
        Button& replay =
            IconButton(card, "Replay", "Icons/Cinema", At(anchor::kRight, {-150, 0}, {130, 120}), "green", "replay");
        replay.onClick.Bind(item, &NotificationItem::Replay);
        item.ReplyButton = replay.Owner().Get<Image>();
        Button& revenge =
            IconButton(card, "Revenge", "Icons/Attack", At(anchor::kRight, {-12, 0}, {130, 120}), "red", "revenge");
        revenge.onClick.Bind(item, &NotificationItem::Revenge);
        item.RevengeButton = revenge.Owner().Get<Image>();
    }
    return item;
}

void BuildNewsRow(Object& row) {
    Put(row, At(anchor::kTop, {}, {kRowWidth, 150}));
    row.Add<CanvasGroup>();
    Object& card = Panel(row, "Card", Surface::Paper, Fill());
    MirrorWhenReadFromRight(card);
    auto& item = row.Add<NotificationItem>();
    // The whole card is a button for the news itself, while the icon on it keeps a button and a
    // handler of its own.
    MakeButton(card).onClick.Bind(item, &NotificationItem::OnNewsClicked);
    Button& icon = BlankButton(card, "Icon", At(anchor::kLeft, {16, 0}, {100, 100}), "blue");
    icon.Owner().Get<Image>()->color = kClear;
    item.Icon = Picture(icon.Owner(), "Icons/Info", Fill());
    icon.onClick.Bind(item, &NotificationItem::OnIconClicked);
    item.Title = Label(card, {}, At(anchor::kTopLeft, {140, -14}, {kRowWidth - 170, 50}), kHeading.Sized(38).Left());
    item.Content = Label(card, {}, At(anchor::kTopLeft, {140, -66}, {kRowWidth - 170, 70}), kBody.Left());
}

// These paths must be the same strings that BuildBattleLog puts in rowTemplates. Attack and
// defense share one builder, and the flag decides whether the buttons are added.
const Template defenseRow{"Prefabs/BattleLog/DefenseRow", [](Object& row) { BuildResultRow(row, true); }};
const Template attackRow{"Prefabs/BattleLog/AttackRow", [](Object& row) { BuildResultRow(row, false); }};
const Template newsRow{"Prefabs/BattleLog/NewsRow", BuildNewsRow};

}  // namespace

void BuildBattleLog(Object& screen) {
    const DialogParts frame = Dialog(screen, "Notifications", "defense", {1500, 920});
    auto& log = frame.Add<Notifications>();
    log.TxtTitle = frame.title;
    frame.close.onClick.Bind(log, &Notifications::Hide);

    Object& tabs = Row(frame.body, "Tabs", AlongTop(96, 10), kGap);
    log.ToggleRoot = tabs;
    // In the order defenses, attacks, news. Each key serves its tab twice and also names its list,
    // as in "log_defenses List".
    const Name keys[] = {"log_defenses", "log_attacks", "log_news"};
    for (int i = 0; i < 3; ++i) {
        log.toggleButtons[i] = Tab(tabs, keys[i], keys[i], Sized(380, 92));
        // The first is on before anything listens, so that building it opens no tab.
        if (i == 0) log.toggleButtons[i]->SetOn(true);
        log.toggleButtons[i]->onValueChanged.Bind(log, &Notifications::TapSelected);
    }

    Object& cups = Panel(frame.body, "NewDefenseCups", Surface::Dark, At(anchor::kTop, {0, -14}, {360, 84}));
    MirrorWhenReadFromRight(cups);
    Label(cups, "summed_cups", At(anchor::kLeft, {20, 0}, {160, 70}), kCaption.Left());
    log.TxtCups = Amount(cups, "Icons/Cup", At(anchor::kRight, {-16, 0}, {170, 70})).text;
    log.NewDefenseCups = cups;

    // Pointers to the dialog's own fields, so that the loop can fill three separately named labels
    // by index.
    const std::array<Ref<LocalizeText>*, 3> statuses{&log.DefenseStatus, &log.AttacksStatus, &log.NewsStatus};
    for (int i = 0; i < 3; ++i) {
        const ListParts list = Scroller(frame.body, std::string{keys[i]} + " List", Fill({0, 0, 124, 10}));
        *statuses[i] = Label(list.scroll.Owner(), {}, AlongTop(80, 40), kBody);
        log.Contents[i] = list.content;
    }
    // Same order as the tabs and contents above, since FillNotifContents uses one index for both
    // content and template.
    log.rowTemplates = {"Prefabs/BattleLog/DefenseRow", "Prefabs/BattleLog/AttackRow", "Prefabs/BattleLog/NewsRow"};
    // Placed on the frame's panel, outside the lists, so that changing tabs does not affect it.
    log.ConnectingIndicator = social::WaitingMark(frame.panel.Owner());
}

}  // namespace zorvers
