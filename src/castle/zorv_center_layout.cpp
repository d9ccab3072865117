/*
 * Builds the attack selection screen in code. BuildZorvCenter makes the dialog and the header,
 * then one toggle and one page for each tab, and each page has its own build function. The
 * builders store the parts in the public fields of ZorvCenter and bind the controls to its
 * methods, so the rest of the class relies on those fields being filled here. On the level map,
 * buttons, stones, props, grounds and the scroll height all take their positions from LevelPlace,
 * which keeps them in step. Positions are written for reading from the left and mirrored
 * afterwards.
 */
#include "castle/progression_layout.h"
#include "castle/single_play_level.h"
#include "castle/trap_tile.h"
#include "castle/zorv_center.h"
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "rules/formulas.h"

namespace zorvers {
namespace {

using namespace kit;

// In order: the height from one level to the next, the height of the first level above the map's
// foot, and the extra height added where a new league opens.
constexpr float kLevelPitch = 215, kFirstLevelHeight = 200, kLeagueBand = 300;
/// The middle of the map's part that the level's panel leaves in view, from the middle of the map.
constexpr float kOpenMiddle = -290;
const Vec2 kSceneryCard{400, 225};

void BuildHeader(Object& panel, ZorvCenter& center) {
    Object& row = Row(panel, "Header", AlongTop(56, -148), 70);
    // Ties a counter to the text and slider of its pill, so that a later ChangeTo on the counter
    // shows up in the header.
    const auto bind = [](Convertor& counter, const PillParts& pill) -> Object& {
        counter.AddUIText(pill.text);
        counter.AddUISlider(pill.slider);
        return pill.root;
    };
    const LevelPillParts xp = LevelPill(row, "Xp", Sized(360, 56));
    center.txtLevel = xp.level;
    center.Xp = bind(center.xpConvertor, xp);
    center.Gold = bind(center.goldConvertor, Pill(row, "Gold", "Icons/Gold", Sized(320, 56)));
    center.Elixir = bind(center.elixirConvertor, Pill(row, "Elixir", "Icons/Elixir", Sized(320, 56), kElixir));
    center.Key = bind(center.keyConvertor, Pill(row, "Key", "Icons/Kelid", Sized(260, 56), kGem));
}

void BuildDefenseTab(Object& tab, ZorvCenter& center) {
    MirrorWhenReadFromRight(tab);
    Object& report = Column(tab, "Report", AlongLeft(600));
    // Count and indicator are references to fields of the center, so building a line also fills
    // those two fields for FillReport.
    const auto line = [&](Name sprite, Name key, Ref<Text>& count, Ref<Object>& indicator) {
        Object& card = Panel(report, "Line", Surface::Paper, Flexible(600));
        MirrorWhenReadFromRight(card);
        Picture(card, sprite, AlongLeft(120, 22, 22));
        // The offsets put the label's left edge at 66 + 196 / 2 = 164, in line with the count
        // below it and clear of the picture.
        Label(card, key, AlongTop(54, 18, 0), kBody.Left())
            .Owner()
            .Ui()
            .Set({0, 0.5f}, {1, 1}, anchor::kCenter, {66, -8}, {-196, -16});
        count = Label(card, {}, At(anchor::kBottomLeft, {164, 18}, {380, 62}), kHeading.Left());
        // The badge's parent is kept, so that SetActive hides the whole badge and not just the
        // part that Badge returns.
        indicator = Badge(card).Owner().Parent();
    };
    line("Icons/Dead", "center_bodies", center.DeadBodiesText, center.DeadBodiesIndicator);
    line("Icons/Lose", "center_broken", center.BrokenTrapsText, center.BrokenTrapIndicator);
    line("Icons/Elixir", "center_elixir", center.ElixirText, center.ElixirIndicator);
    center.DefenseButton = TextButton(report, "DefenseButton", "center_edit", Sized(600, 124));
    center.DefenseButton->onClick.Bind(center, &ZorvCenter::GoToEdit);

    // The 640 on the left is the report's width of 600 and a gap of 40; change them together.
    Object& shelf = Panel(tab, "Traps", Surface::Inset, Fill({640, 0, 0, 0}));
    Picture(shelf, "Icons/Shield", Sized(380, 380)).color = kWhite.WithAlpha(0.14f);
    Label(shelf, "center_traps", AlongTop(64, 8, 20));
    // The 72 at the top leaves room for the heading, which starts at 8 and is 64 high.
    center.DefenseTrapsHolder = GridList(shelf, "Tiles", Fill({8, 8, 72, 8}), {216, 276}, 24).content;

    // The template for FillReport, which clones it for each trap. It belongs to the tab because
    // FillReport destroys everything inside the grid, and it stays inactive so that only its
    // clones are seen.
    Object& tile = Group(tab, "Tile", Sized(216, 276));
    auto& item = tile.Add<DefenseButtonItem>();
    // Added before the face so that it lies behind it; the negative margin lets it reach 70 beyond
    // the tile on each side.
    item.UpgradeGlow = Picture(tile, "UI/Glow", Fill(-70));
    item.UpgradeGlow->keepAspect = false;
    item.BuildFace();
    MakeButton(tile).onClick.Bind(item, &DefenseButtonItem::OnClicked);
    tile.SetActive(false);
    center.tileTemplate = tile;
}

// The key serves three times: as the card's name, as its title text and, with "_info" added, as
// its description, so a new offer needs both texts. The parts are stacked by hand: picture from 26
// to 336, title from 342 to 406, description from 408 to 504. The caller puts its own controls at
// the bottom.
Object& BuildOffer(Object& row, Name key, Name picture, Name emblem) {
    Object& card = Panel(row, key, Surface::Paper, Flexible(0));
    Object& scene = Picture(card, picture, At(anchor::kTop, {0, -26}, {560, 310})).Owner();
    Picture(scene, "UI/Rays", Sized(300, 300)).Owner().Add<IdleMotion>(IdleMotion::Settings{.spin = 14});
    Picture(scene, emblem, Sized(210, 210)).Owner().Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 7}});
    Label(card, key, AlongTop(64, 342, 30), kHeading.Sized(52));
    Label(card, fmt::format("{}_info", key), AlongTop(96, 408, 50), kBody.Sized(32));
    return card;
}

void BuildMultiplayerTab(Object& tab, ZorvCenter& center) {
    Object& row = Row(tab, "Offers", Fill(), 40);
    row.Get<LineLayout>()->stretchAcross = true;

    Object& online = BuildOffer(row, "center_find", "Icons/Environment/4", "Icons/Attack");
    const PriceButtonParts find =
        PriceButton(online, "FindMatch", "attack", "Icons/Gold", At(anchor::kBottom, {0, 34}, {420, 130}));
    find.button.onClick.Bind(center, &ZorvCenter::OnButtonFindOnlineMatch);
    center.OnlineAttackButton = find.button;
    // Empty until Reset writes the price into it and picks its colour.
    center.FindMatchButtonGold = find.price;

    Object& friendly = BuildOffer(row, "center_friend", "Icons/Environment/1", "Icons/Castle");
    Object& entry = Row(friendly, "Entry", AlongBottom(110, 44, 36));
    center.SharedCode = Field(entry, "SharedCode", "center_code", Flexible(96));
    // The prefix "land" takes four of these, leaving 16 for the number and any spaces.
    center.SharedCode->characterLimit = 20;
    TextButton(entry, "SharedCodeAttack", "attack", Sized(250, 104), "blue")
        .onClick.Bind(center, &ZorvCenter::OnButtonSharedCodeAttack);
}

// Leagues count from 1 here, as the lookup of the ground colours in BuildMap expects.
int LeagueOf(int level) { return rules::SingleLevelLeague(level, 1); }

/// Each league after the first opens with a band of its own, where its scenery and badge stand clear of the path.
Vec2 LevelPlace(int level) {
    const float bands = kLeagueBand * static_cast<float>(LeagueOf(level) - LeagueOf(1));
    // Measured from the middle of the map's foot. The sine keeps x between -580 and -80, so the
    // path winds within the part that the level's panel leaves free. Level 1 stands at about (-93,
    // 200); a level 2 in the same league stands at (-180, 415), and if it opened a new league it
    // would be 300 higher.
    return {-330 + 250 * std::sin(level * 1.25f), kFirstLevelHeight + kLevelPitch * (level - 1) + bands};
}

Button& BuildLevelButton(Object& holder, int level) {
    // The name must be the bare level number, because CentreCurrentLevel looks the button up by
    // it.
    Object& object = Group(holder, std::to_string(level), Around(anchor::kBottom, LevelPlace(level), {132, 132}));
    object.Add<Image>(Sprite::Load("Icons/LockedLevelButton"));
    auto& button = object.Add<SinglePlayLevel>();
    button.levelNo = level;
    button.TxtLevelNo = Label(object, {}, Fill({10, 10, 6, 18}), kTitle);
    Object& plate = Group(object, "Plate", At(anchor::kLeft, {146, 6}, {330, 110}));
    button.TxtLevelName = Label(plate, {}, AlongTop(54), kNumber.Left());
    button.starsHolder = Row(plate, "Stars", At(anchor::kBottomLeft, {}, {164, 52}), 4);
    // Each slot is an empty star with the full star laid over it as its child. The three slots
    // match kStarsPerLevel, which CountStars uses for the total.
    for (int slot = 0; slot < 3; ++slot)
        Picture(Picture(*button.starsHolder, "Icons/StarEmpty", Sized(52, 52)).Owner(), "Icons/Star", Fill());
    // Read from the right, the name stands on the button's left and the stars start under its end.
    MirrorWhenReadFromRight(plate);
    MirrorWhenReadFromRight(object);
    Button& control = MakeButton(object);
    control.onClick.Bind(button, &SinglePlayLevel::OnClicked);
    return control;
}

/// The league's scenery with its badge on it, on the side of the band that the path leaves free.
void BuildLeagueSign(Object& ground, int league, float foot, float pathX) {
    // The card takes the side away from the path. With the path at -93, right of the middle at
    // -290, its centre is -290 - (200 + 60) = -550, so it covers -750 to -350 and keeps 60 clear
    // of the middle.
    const float side = pathX > kOpenMiddle ? -1 : 1;
    // Foot is the height of the card's lower edge above the bottom of its ground, hence the half
    // height added here.
    const Vec2 middle{kOpenMiddle + side * (kSceneryCard.x * 0.5f + 60), foot + kSceneryCard.y * 0.5f};
    Image& scenery =
        Picture(ground, fmt::format("Icons/Environment/{}", league), Around(anchor::kBottom, middle, kSceneryCard));
    Picture(scenery.Owner(), fmt::format("Icons/League/{}", league), Sized(130, 130));
}

/// The ground of each league, with stepping stones from level to level.
void BuildMap(Object& content, int levels) {
    // One colour for each league, so a seventh league needs another entry before the index below
    // can reach it.
    constexpr Color kGround[] = {Rgb(0x8fd65a), Rgb(0xf2c879), Rgb(0x62c6d9),
                                 Rgb(0xa8524a), Rgb(0xcfe6f7), Rgb(0x8f74d6)};
    for (int level = 1, shown = 0; level <= levels; ++level) {
        const int league = LeagueOf(level);
        // Passes over levels whose league already has its ground. Since shown starts at 0, level 1
        // gets one. Levels of a league have to follow one another, or it would be drawn twice.
        if (std::exchange(shown, league) == league) continue;
        // The new ground begins 215 * 0.62 + 300 = about 433 below its first level. The level
        // before stands 515 below, so the border runs some 82 above that one's middle. The first
        // ground starts under the map's foot instead, so no gap shows when the list is pulled past
        // its end.
        const float start = level == 1 ? -400 : LevelPlace(level).y - kLevelPitch * 0.62f - kLeagueBand;
        // Each ground reaches 400 past the top of the map and covers the upper part of the one
        // before, so only its start has to be worked out.
        Object& ground = Panel(content, "Ground", Surface::Round, Fill({-30, -30, -400, start}), kGround[league - 1]);
        // The first league's sign stands beside its first level, the others' in their bands, away from the stones.
        const float pathX = level == 1 ? LevelPlace(1).x : (LevelPlace(level - 1).x + LevelPlace(level).x) / 2;
        // The first ground starts at -400, so a foot of 430 is only 30 above the map's own foot.
        // The others stand 60 above the border of their league.
        BuildLeagueSign(ground, league, level == 1 ? 430 : 60, pathX);
        MirrorWhenReadFromRight(ground);
    }
    constexpr Name kProps[] = {"Tree", "Bush", "Statue", "Tree", "Flowers", "Torch", "Bush"};
    // Stops one short of the last level, as the stones need a next level to lead to.
    for (int level = 1; level < levels; ++level) {
        // Whichever side the path and the names leave free; beside the first level stands the first league's sign.
        const Vec2 step = LevelPlace(level);
        // To the right the prop goes further out, because the name plate is there: the plate ends
        // about 410 from the button's middle, while a prop 170 wide at 620 begins at 535.
        const Vec2 prop{step.x > -330 ? step.x - 330 : step.x + 620, step.y + 40};
        if (level > 1)
            Picture(content, fmt::format("Icons/Item/{}", kProps[level % std::size(kProps)]),
                    Around(anchor::kBottom, prop, {170, 170}));
        // Grouped around the halfway point. Levels are at least 215 apart, so the nearest stone is
        // 77 or more from the middle of a button that reaches 66.
        for (const float share : {0.36f, 0.5f, 0.64f}) {
            const Vec2 place = Lerp(LevelPlace(level), LevelPlace(level + 1), share);
            Picture(content, "UI/Disc", Around(anchor::kBottom, place, {24, 24})).color = kWhite.WithAlpha(0.7f);
        }
    }
}

void BuildLevelInfo(Object& tab, ZorvCenter& center) {
    Object& panel = Panel(tab, "LevelInfo", Surface::Paper, AlongRight(560, 18, 18));
    // SetInfoOpen shows and hides the panel through this group, without turning the object off.
    center.SingleLevelInfoHolder = panel.Add<CanvasGroup>();
    center.SingleLevelName = Label(panel, {}, AlongTop(64, 16, 90), kHeading);
    center.SingleLevelImage = Picture(panel, {}, AlongTop(180, 84, 24));
    // Turns while a chosen level's details are awaited; the second ShowSingleLevelInfo hides it.
    center.SingleIndicatorGO = Picture(panel, "UI/Rays", At(anchor::kTop, {0, -104}, {160, 160})).Owner();
    center.SingleIndicatorGO->Add<IdleMotion>(IdleMotion::Settings{.spin = 240});

    Object& traps = Panel(panel, "Traps", Surface::Inset, AlongTop(204, 276, 24));
    center.TrapsHolder = GridList(traps, "Icons", Fill(), {116, 116}, 6).content;
    // Has to be the first child of the holder, because ClearTrapIcons spares index 0 and destroys
    // the rest.
    center.TrapIcon = Picture(*center.TrapsHolder, {}, Sized(116, 116)).Owner();
    center.TrapIcon->SetActive(false);
    // The two rows are stacked from the bottom: the bonus from 28 to 94, the elixir from 102 to
    // 168.
    center.SingleLevelElixir = StatRow(panel, "Icons/Elixir", "Elixir", AlongBottom(66, 102, 24)).value;
    center.SingleLevelBonusGold = StatRow(panel, "Icons/Gold", "center_bonus", AlongBottom(66, 28, 24)).value;

    // In the picture's place, so that the traps stay in sight beside the story.
    Object& story = Panel(panel, "Story", Surface::Bubble, AlongTop(180, 84, 24));
    center.SingleSelectedStoryHolder = story;
    center.SingleLevelStory = Label(story, {}, Fill({24, 24, 14, 14}), kBody.Sized(30));
    // A tap on the story closes it and the quest button opens it; both use one handler and differ
    // in the bound value.
    MakeButton(story).onClick.Bind(center, &ZorvCenter::OnClickSelectedStory, false);
    IconButton(panel, "StoryButton", "Icons/Quest", At(anchor::kTopLeft, {14, -12}, {72, 72}))
        .onClick.Bind(center, &ZorvCenter::OnClickSelectedStory, true);
    IconButton(panel, "HideInfo", "Icons/Next", At(anchor::kTopRight, {-14, -12}, {72, 72}), "gray")
        .onClick.Bind(center, &ZorvCenter::HideSingleLevelInfo);
    MirrorWhenReadFromRight(panel);
}

void BuildSingleTab(Object& tab, ZorvCenter& center) {
    const ListParts map = Scroller(tab, "Map", Fill(-12));
    // The map is as high as its last level plus 170. A button reaches 66 above its middle, so 104
    // stay free over the last one.
    Put(map.content, AlongBottom(LevelPlace(center.SingleLevelCount).y + 170));
    center.SingleScrollRect = map.scroll;
    center.SigleScrollContentRect = map.content;
    // Built before the buttons so that grounds, props and stones lie beneath them.
    BuildMap(map.content, center.SingleLevelCount);

    center.LevelsHolder = Group(map.content, "Levels");
    // Only the first four buttons are kept by name, for the static getters of ZorvCenter; the size
    // test lets the loop run on past them.
    Ref<Button>* const named[] = {&center.LevelOne, &center.LevelTwo, &center.LevelThree, &center.LevelFour};
    for (int level = 1; level <= center.SingleLevelCount; ++level) {
        Button& button = BuildLevelButton(*center.LevelsHolder, level);
        if (level <= std::ssize(named)) *named[level - 1] = button;
    }
    center.SingleLevelAttack = TextButton(map.content, "SingleAttackButton", "attack", Sized(220, 84), "red");
    center.SingleLevelAttack->onClick.Bind(center, &ZorvCenter::OnClickSelectedSingleLevel);
    // Starts as a child of the map, and ShowSingleLevelInfo later moves it from one level button
    // to another.
    center.SingleAttackButton = center.SingleLevelAttack->Owner();

    center.SingleLevelState = Pill(tab, "StarCount", "Icons/Star", At(anchor::kTopLeft, {30, -16}, {240, 56})).text;
    BuildLevelInfo(tab, center);
    // The whole map turns in Persian and Arabic: the path, its names and props, and the level's panel beside it.
    MirrorWhenReadFromRight(*center.LevelsHolder);
    MirrorWhenReadFromRight(map.content);
    MirrorWhenReadFromRight(tab);
}

}  // namespace

void BuildZorvCenter(Object& screen) {
    const DialogParts frame = Dialog(screen, "ZorvCenter", {}, {1760, 820});
    Object& panel = frame.panel.Owner();
    // Moves the panel down to make room for the header, which BuildHeader places above its top
    // edge.
    panel.Ui().SetAnchoredPosition({0, -100});
    // The tabs take the place of the title at the top of the panel.
    frame.title.Owner().Parent()->Destroy();
    Put(frame.body, Fill({50, 50, 76, 50}));
    // Has to exist before any builder runs, since they all write into it.
    auto& center = frame.Add<ZorvCenter>();
    frame.close.onClick.Bind(center, &ZorvCenter::Hide);
    BuildHeader(panel, center);

    struct Page {
        Name name, key, sprite;
        void (*build)(Object&, ZorvCenter&);
    };
    // The order must match ZorvCenter::Tab, because a page's position here becomes its index in
    // Toggles and Contents and the number given to CategorySelected.
    constexpr Page kPages[] = {{"Defense", "center_defense", "Icons/Shield", BuildDefenseTab},
                               {"Multiplayer", "center_online", "Icons/Attack", BuildMultiplayerTab},
                               {"Single", "center_story", "Icons/Quest", BuildSingleTab}};
    Object& tabs = Row(panel, "Tabs", Around(anchor::kTop, {0, 0}, {1400, 100}), 44);
    for (int index = 0; const Page& page : kPages) {
        Toggle& toggle = kit::Tab(tabs, fmt::format("{}Tab", page.name), page.key, Sized(380, 100));
        Put(LabelOf(toggle).Owner(), Fill({100, 20, 6, 16}));
        Picture(toggle.Owner(), page.sprite, Around(anchor::kLeft, {58, 8}, {84, 84}));
        MirrorWhenReadFromRight(toggle.Owner());
        toggle.onValueChanged.Bind(center, &ZorvCenter::CategorySelected, index++);
        center.Toggles.push_back(toggle);

        Object& content = Group(frame.body, page.name);
        page.build(content, center);
        // Each page starts hidden; CategorySelected shows the one whose toggle is on.
        content.SetActive(false);
        center.Contents.push_back(content);
    }
}

}  // namespace zorvers
