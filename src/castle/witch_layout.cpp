/*
 * Builds the card screen as a tree of objects and hands the parts that change later to the Witch
 * component. Witch clones the hidden card into the two grids, sets their heights and answers the
 * buttons bound here. Sizes and offsets here have to agree with the constants and sums by which
 * Witch places the cards.
 */
#include "castle/progression_layout.h"
#include "castle/trap_tile.h"
#include "castle/witch.h"
#include "core/ui/kit/kit.h"

namespace zorvers {
namespace {

using namespace kit;

// Fits the six columns of Witch::PlaceCards: card centres run from 180 to 180 + 5 * 287 = 1615, so
// cards 246 wide leave 57 free at either side.
constexpr float kGridWidth = 1795;

Object& BuildCard(Object& parent) {
    Object& card = Group(parent, "Card", {anchor::kTopLeft, anchor::kTopLeft, anchor::kTop, {}, {246, 316}});
    card.Add<CanvasGroup>();
    auto& item = card.Add<WitchItem>();
    // Has to come before the disabled strip, which is built on the card's first child.
    item.BuildFace();
    item.DisabledBackground = Group(card.Child(0), "Disabled", AlongBottom(72, 6, 12));
    item.DisabledInfo = Label(*item.DisabledBackground, {}, Fill(), kCaption.Sized(26));
    Button& button = MakeButton(card);
    button.dimsWhenOff = false;
    button.onClick.Bind(item, &WitchItem::OnClicked);
    card.SetActive(false);
    return card;
}

void BuildTopBar(Object& page, Witch& witch) {
    Object& bar = Panel(page, "TopBar", Surface::Tile, AlongTop(172, -40, -40), kWood);
    Object& row = Row(bar, "Counters", Fill({90, 250, 40, 10}), 64);
    row.Get<LineLayout>()->alignment = anchor::kLeft;
    // It leaves the corner of the close button free on either side.
    MoveWhenReadFromRight(row);

    const LevelPillParts xp = LevelPill(row, "Xp", Sized(340, 56));
    witch.Xp = xp.root;
    witch.txtLevel = xp.level;
    witch.XpConvertor.AddUIText(xp.text);
    witch.XpConvertor.AddUISlider(xp.slider);
    MakeButton(xp.root).onClick.Bind(witch, &Witch::OnLevelClick);

    const auto counter = [&](Name name, void (Witch::*onPlus)()) -> Text& {
        const PillParts pill = Pill(row, name, fmt::format("Icons/{}", name), Sized(320, 56));
        Put(pill.text.Owner(), Fill({62, 66, 0, 0}));
        // Has to stay the pill's last child: Witch::OnEnable hides the last child of each counter
        // during the castle lesson.
        IconButton(pill.root, "Plus", "Icons/Plus", At(anchor::kRight, {8, 0}, {64, 66}), "green")
            .onClick.Bind(witch, onPlus);
        return pill.text;
    };
    witch.CurrentGold = counter("Gold", &Witch::OnGoldPlus);
    witch.CurrentGem = counter("Gem", &Witch::OnGemPlus);

    Button& close = CloseButton(page, At(anchor::kTopRight, {-130, -18}, {92, 92}));
    close.onClick.Bind(witch, &Witch::Hide);
    witch.CloseBtn = close.Owner();
}

}  // namespace

void BuildWitchScreen(Object& screen) {
    Object& page = Panel(screen, "Witch", Surface::Page, Fill());
    auto& witch = page.Add<Witch>();
    page.Add<GetWitchContentItems>();
    witch.cardTemplate = BuildCard(page);

    const ListParts list = Scroller(page, "Cards", Fill({0, 0, 120, 0}));
    witch.MainScrollRect = list.scroll;
    witch.Content = list.content;
    // PlaceCards starts the first row 40 lower, at 240, clear of the info line that ends at 160 +
    // 54 = 214.
    witch.UnlockedGroup = Group(list.content, "Unlocked", At(anchor::kTop, {0, -200}, {kGridWidth, 0}));

    Object& heading = Group(list.content, "Heading", At(anchor::kTop, {0, -26}, {kGridWidth - 110, 124}));
    Ribbon(heading, "cards_title", Sized(700, 124), "purple");
    witch.FoundedCards = Label(heading, {}, AlongLeft(440), kHeading.Left());
    witch.SortingBtn = TextButton(heading, "Sort", {}, At(anchor::kRight, {}, {380, 92}), "blue");
    witch.SortingBtn->onClick.Bind(witch, &Witch::OnClickSort);
    witch.SortingText = LabelOf(*witch.SortingBtn);
    MirrorWhenReadFromRight(heading);
    witch.TrapsInfo = Label(list.content, "cards_info", At(anchor::kTop, {0, -160}, {1400, 54}), kCaption.Sized(32));

    witch.LockedHolder = Panel(list.content, "LockedHolder", Surface::Dark, At(anchor::kTop, {}, {kGridWidth, 0}));
    Label(*witch.LockedHolder, "cards_locked", AlongTop(80, 16, 40), kHeading);
    // Starts 115 down, below the title; Witch::FillContent adds the same 115 to the grid's height
    // to size the holder, so the two change together.
    witch.LockedGroup = Group(*witch.LockedHolder, "Locked", AlongTop(0, 115));
    BuildTopBar(page, witch);
}

}  // namespace zorvers
