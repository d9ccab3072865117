/*
 * Builds the cup road page in code and hands its parts to the `CupRoadMap` component on that page,
 * which starts with none of them. `BuildCupRoad` adds the component first, because the later steps
 * write into its fields and bind its methods to buttons. The road's items come from a shelf of
 * inactive templates, kept in `road.templates` by item type. The road itself has one origin, from
 * which the bars, the items and the first pointer are placed. Icons, names and numbers left empty
 * here are filled in later through the stored references.
 */
#include "castle/cup_road_map.h"
#include "castle/progression_layout.h"
#include "castle/road_map_item.h"
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/ui/layout.h"

namespace zorvers {
namespace {

using namespace kit;

/// From the middle of an item down to the road.
constexpr float kRoadDrop = 322;
// Six league slots make two rows of three. The three death slots of 96 with gaps of 12 take 312 of
// the 330 that their group is wide.
constexpr int kLeagueSlots = 6, kDeathSlots = 3;
/// A trap on a league card, without the name plate that hangs below it.
constexpr Vec2 kLeagueCell{160, 80};

/// A signpost on the road, with an empty card on it. Gives back the card.
Object& BuildSignpost(Object& object, RoadMapItem& item, Vec2 size, Color tint) {
    // The post is centred halfway down and is as long as the drop: centre -161 and length 322 make
    // it run from the item's middle at 0 to the road at -322, where the milestone is centred.
    Panel(object, "Post", Surface::Tile, Centered({0, -kRoadDrop / 2}, {30, kRoadDrop}), kWood);
    Object& milestone =
        Panel(object, "Milestone", Surface::Tile, Centered({0, -kRoadDrop}, {CupRoadMap::kMilestoneWidth, 76}), kWood);
    item.txtCups = Amount(milestone, "Icons/Cup", Fill({0, 0, 0, 8})).text;

    // The rays are wider than either size of card, so they show around it once they are switched
    // on.
    Object& glow = Picture(object, "UI/Rays", Sized(760, 760)).Owner();
    glow.name = "Glow";
    glow.SetActive(false);
    Object& card = Panel(object, "Card", Surface::Tile, Sized(size), tint);
    item.Title = Label(card, {}, AlongTop(66, 12, 16), kHeading.Sized(40));
    // The tick's centre lies 20 in from the card's upper right corner: (140, 175) on a card of 320
    // by 390, (250, 225) on one of 540 by 490.
    item.CompletedSign = Picture(object, "Icons/Tick", Centered(size / 2.f - 20.f, {120, 120})).Owner();
    item.ReadyText = Panel(object, "Ready", Surface::Tile, Centered({0, -size.y / 2 - 22}, {270, 84}), kGreen);
    Label(*item.ReadyText, "collect", Fill({12, 12, 0, 10}), kHeading);
    item.myAnim = object.Add<Animator>("Castle/RoadItem");

    // The whole item is the button, so a tap on the card or on the "collect" plate reaches the
    // same handler. An item whose button is off keeps its full colours.
    Button& button = MakeButton(object);
    button.dimsWhenOff = false;
    button.onClick.Bind(item, &RoadMapItem::OnClicked);
    // The template itself must not show on the page, so it stays inactive.
    object.SetActive(false);
    return card;
}

// The root measures 300 by 380 for every kind, although the cards on it are larger. Being anchored
// to the left edge of its parent, an item is placed by its distance from there.
Object& NewTemplate(Object& shelf) { return Group(shelf, "Template", Around(anchor::kLeft, {}, {300, 380})); }

// `Kind` has to be a `RoadMapItem` with an `Icon`. The item is returned rather than its object, so
// that the caller can still rearrange the icon or add to the card.
template <class Kind>
Kind& BuildReward(Object& shelf, Color tint) {
    Object& object = NewTemplate(shelf);
    auto& item = object.Add<Kind>();
    Object& card = BuildSignpost(object, item, {320, 390}, tint);
    Picture(card, "UI/Glow", Centered({0, -24}, {310, 310}));
    item.Icon = Picture(card, {}, Fill({36, 36, 92, 44}));
    return item;
}

// Here `Kind` also needs `Environment` and `CardsHolder`. The object is returned, since the
// callers only store it as a template.
template <class Kind>
Object& BuildLeague(Object& shelf) {
    Object& object = NewTemplate(shelf);
    auto& item = object.Add<Kind>();
    Object& card = BuildSignpost(object, item, {540, 490}, kParchment);
    item.Environment = Picture(card, {}, AlongTop(136, 76, 20));
    // The icon is a child of the environment picture and so keeps its place in the middle of it.
    item.Icon = Picture(item.Environment->Owner(), {}, Sized(124, 124));
    // A league brings up to six traps, in rows of three so that each name plate is wide enough for its rarity to be
    // read on a small screen. The grid keeps clear of the card's border and, below it, of the hand that points at the
    // card's "collect" plate.
    Object& cards = Grid(card, "Cards", AlongBottom(184, 92, 20), kLeagueCell, 8);
    // Two rows of 80 with 24 between them fill the 184 of the grid's height. The plates reach 14
    // below their cells, which leaves 10 before the next row. Across, three cells and two gaps of
    // 8 take 496 of the 500 inside the margins.
    cards.Get<GridLayout>()->spacing.y = 24;
    item.CardsHolder = cards;
    // All six slots are made in advance, each with its picture and plate still empty.
    for (int slot = 0; slot < kLeagueSlots; ++slot) {
        Image& picture = Picture(cards, {}, Sized(kLeagueCell));
        picture.keepAspect = true;
        Label(Panel(picture.Owner(), "TypeHolder", Surface::Round, At(anchor::kBottom, {0, -14}, {kLeagueCell.x, 34})),
              {}, Fill({6, 6, 1, 1}), kCaption.Sized(26));
    }
    return object;
}

// Each type gets an object of its own, even where several types share one kind and colour, as the
// four built with `RoadMapItemCharacter` do.
void BuildTemplates(Object& page, CupRoadMap& road) {
    using Type = RoadMapItemType;
    Object& shelf = Group(page, "Templates");
    for (const auto& [type, tint] : {std::pair{Type::Gold, Rgb(0xffa23c)}, {Type::Gem, kGem}}) {
        auto& item = BuildReward<RoadMapItemResource>(shelf, tint);
        // The icon is moved up to make room for the amount: that line covers 34 to 104 from the
        // card's bottom, and the icon now ends at 116 instead of 44.
        Put(item.Icon->Owner(), Fill({56, 56, 96, 116}));
        // `BuildReward` gives back the item and not the card, so the card is reached as the icon's
        // parent.
        const AmountParts amount = Amount(*item.Icon->Owner().Parent(), {}, AlongBottom(70, 34), kHeading.Sized(52));
        item.Amount = amount.text;
        item.AmountIcon = amount.icon;
        road.templates[type] = item.Owner();
    }
    road.templates[Type::Item] = BuildReward<RoadMapItemCard>(shelf, kPurple).Owner();
    road.templates[Type::Chest] = BuildReward<RoadMapItemChest>(shelf, kBlue).Owner();
    road.templates[Type::Room] = BuildReward<RoadMapItemRoom>(shelf, kRed).Owner();
    for (const Type type : {Type::Character, Type::Quests, Type::GlobalChat, Type::Season})
        road.templates[type] = BuildReward<RoadMapItemCharacter>(shelf, kRed).Owner();
    road.templates[Type::league] = BuildLeague<RoadMapItemLeague>(shelf);
    road.templates[Type::Training] = BuildLeague<RoadMapItemTraining>(shelf);
}

// Makes a dial with a caption and a value beside it. The caption starts at 126, which is 10 past
// the dial's width of 116.
CupRoadMap::Ratio BuildRatio(Object& row, Name key, Color color) {
    Object& block = Group(row, key, Sized(340, 130));
    Image& dial = Picture(block, "UI/Disc", AlongLeft(116));
    dial.color = kInk;
    // Three discs make a ring: the gauge is inset by 5 within the dial, and the last disc, inset
    // by 20, covers its middle. What stays visible of the gauge is a band 15 wide.
    Image& gauge = Picture(dial.Owner(), "UI/Disc", Fill(5));
    gauge.color = color;
    gauge.fill = Image::Fill::Radial;
    // An empty gauge agrees with the "0%" that the dial starts with.
    gauge.fillAmount = 0;
    Picture(dial.Owner(), "UI/Disc", Fill(20)).color = kInk;
    Label(block, key, Fill({126, 0, 4, 60}), kNote.Left());
    // Filled by position: the text inside the dial, the text beside it, then the gauge. The first
    // two are both labels, so swapping them would still compile.
    const CupRoadMap::Ratio ratio{Label(dial.Owner(), "0%", Fill(20), kCaption),
                                  Label(block, "-", Fill({126, 0, 68, 10}), kNumber.Left()), gauge};
    MirrorWhenReadFromRight(block);
    return ratio;
}

// The row's children stand in the order in which they are made. Of its 1700, the portrait, two
// ratios and the deaths take 1150 and the four gaps of 26 take 104, so the flexible names get the
// remaining 446.
void BuildProfile(Object& page, CupRoadMap& road) {
    Object& panel = Panel(page, "Profile", Surface::Paper, At(anchor::kTop, {-60, -22}, {1740, 176}));
    // It leaves room for the close button, which stands in the other corner when read from the right.
    MoveWhenReadFromRight(panel);
    Object& row = Row(panel, "Row", Fill({20, 20, 0, 8}), 26);

    Object& portrait = Panel(row, "Portrait", Surface::Tile, Sized(140, 140), kBlue);
    road.Avatar = Picture(portrait, {}, Fill({8, 8, 8, 12}));
    road.Level = Label(Picture(portrait, "Icons/XP", Around(anchor::kBottomRight, {-6, 16}, {72, 72})).Owner(), {},
                       Fill(14), kCaption);
    Object& names = Group(row, "Names", Flexible(130));
    road.Name = Label(names, {}, AlongTop(70), kHeading.Left());
    road.League = Label(names, {}, AlongBottom(56, 4), kBody.Sized(32).Left());
    MirrorWhenReadFromRight(names);

    road.attackRatio = BuildRatio(row, "road_attacks", kRed);
    road.defenseRatio = BuildRatio(row, "road_defenses", kBlue);

    Object& deaths = Group(row, "Deaths", Sized(330, 140));
    Label(deaths, "road_deaths", AlongTop(40), kNote);
    Object& slots = Row(deaths, "Slots", AlongBottom(96), 12);
    // Both lists grow together, so one index means the same slot in `DeathCauses` and in
    // `QuestionMarks`.
    for (int slot = 0; slot < kDeathSlots; ++slot) {
        Object& place = Panel(slots, "Slot", Surface::Inset, Sized(96, 96));
        road.DeathCauses.push_back(Picture(place, {}, Fill(4)));
        // The picture has no sprite yet and is kept clear, so that only the question mark shows in
        // the slot.
        road.DeathCauses.back()->color = kClear;
        road.QuestionMarks.push_back(Picture(place, "UI/QuestionMark", Fill(18)));
    }
    // The spinner goes on the middle one of the three slots, so it has to come after the loop that
    // makes them.
    road.ConnectingIndicator = Picture(slots.Child(1), "UI/Rays", Fill()).Owner();
    road.ConnectingIndicator->Add<IdleMotion>(IdleMotion::Settings{.spin = 240});
}

void BuildRoad(Object& page, CupRoadMap& road) {
    const ListParts view = Scroller(page, "Road", Fill({0, 0, 200, 110}), Scrolling::Horizontal);
    // The content stretches with the window and has its pivot on the left edge, so that added
    // width extends the road to the right and leaves its start in place.
    Put(view.content, {{0, 0}, {1, 1}, anchor::kLeft, {}, {}});
    road.MainScrollRect = view.scroll;
    road.Content = view.content;

    // Positions along the road count from here, so that scrolling to an item brings it near the middle of the window.
    Object& origin = Group(view.content, "Origin", At(anchor::kLeft, {800, 62}, {}));
    // Both bars take this one place, so they cover each other exactly. It lies as far below the
    // origin as the milestones lie below the middle of their items.
    const Place along = At(anchor::kLeft, {0, -kRoadDrop}, {100, 44});
    const BarParts highest = Bar(origin, "HighestCups", along, kGray);
    road.HighestCupProgress = highest.slider;
    const BarParts cups = Bar(origin, "Cups", along, kGold);
    // The road runs from its first league on the left in every language, and both its bars fill it from there.
    KeepLeftToRight(highest.root);
    KeepLeftToRight(cups.root);
    // The upper bar has no visible background. With 300 cups now and a record of 500, the gray of
    // the lower bar thus still shows between the two.
    cups.root.Get<Image>()->color = kClear;
    road.CupProgress = cups.slider;
    road.ItemsRoot = Group(origin, "Items");

    // Hung on the right end of the fill, the indicator follows the player's cups as the bar grows
    // and needs no placing of its own.
    road.CupIndicator =
        Panel(cups.fill.Owner(), "CupIndicator", Surface::Bubble, Around(anchor::kRight, {0, -72}, {130, 56}));
    Label(*road.CupIndicator, {}, Fill(8), kNumber.Colored(kGold));
    // The bubble hangs below the road, so its tail sits on the top edge, turned round to point up.
    Picture(*road.CupIndicator, "UI/BubbleTail", Around(anchor::kTop, {0, 8}, {40, 26}))
        .Owner()
        .SetLocalEuler({0, 0, 180});

    // The pointer stands 290 before the origin, level with the middle of the items, and sways
    // sideways.
    road.FirstRewardPointer = Picture(origin, "Icons/Next", Centered({-290, 0}, {120, 120})).Owner();
    KeepLeftToRight(*road.FirstRewardPointer);
    road.FirstRewardPointer->Add<IdleMotion>(IdleMotion::Settings{.sway = {20, 0}, .period = 0.8f});
}

}  // namespace

void BuildCupRoad(Object& screen) {
    Object& page = Panel(screen, "CupRoadMap", Surface::Page, Fill());
    auto& road = page.Add<CupRoadMap>();
    BuildTemplates(page, road);
    BuildRoad(page, road);
    BuildProfile(page, road);

    // Binds a button to a method of the road and gives back its object, which is what the fields
    // of `CupRoadMap` keep.
    const auto button = [&](Button& control, void (CupRoadMap::*action)()) -> Object& {
        control.onClick.Bind(road, action);
        return control.Owner();
    };
    const Vec2 size{130, 92};
    road.CloseBtn =
        button(CloseButton(page, At(anchor::kTopRight, {-kMargin, -kMargin}, {92, 92})), &CupRoadMap::_Hide);
    road.LeftArrow = button(IconButton(page, "ToStart", "Icons/Back", At(anchor::kBottomLeft, {kMargin, 20}, size)),
                            &CupRoadMap::GotoInfoClicked);
    // The start of the road is on the left in every language, so this arrow must not turn round
    // with the reading direction.
    KeepLeftToRight(*road.LeftArrow->Find("Icon"));
    road.RightArrow = button(IconButton(page, "ToCups", "Icons/Cup", At(anchor::kBottomRight, {-kMargin, 20}, size)),
                             &CupRoadMap::GotoCupIndicatorClicked);

    Object& season = Panel(page, "Season", Surface::Dark, At(anchor::kBottom, {0, 24}, {700, 76}));
    Picture(season, "Icons/Clock", AlongLeft(60, 14));
    // The caption keeps clear of its neighbours: the clock ends at 74 from the left, and the time
    // left begins at 264 from the right.
    Label(season, "road_season_ends", Fill({90, 270, 4, 4}), kCaption.Sized(32).Left());
    road.TxtSeasonTimeLeft = Label(season, {}, AlongRight(240, 24), kNumber.Right().Colored(kGold));
    MirrorWhenReadFromRight(season);
    // The whole plate is the button. No field keeps its object, so the result is dropped.
    button(MakeButton(season), &CupRoadMap::OnSeasonTimerClicked);
}

}  // namespace zorvers
