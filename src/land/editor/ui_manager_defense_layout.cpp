/*
 * Builds the object tree of the defense HUD in code and stores in UIManagerDefense the references
 * that its methods use. BuildDefenseHud makes one fading group for each kind of mode, then calls
 * the helpers that fill the editor, the run widgets and the health preview. Several positions,
 * child orders and object names here are relied on by the methods of UIManagerDefense, so the two
 * have to change together.
 */
#include <fmt/format.h>

#include "castle/single_play_ui.h"
#include "core/ui/kit/kit.h"
#include "land/editor/inventory.h"
#include "land/editor/ui_manager_defense.h"
#include "land/view_defense_ui.h"
#include "platform/animation/animator.h"
#include "run/health_bar.h"
#include "run/in_game_menu.h"

namespace zorvers {

namespace {

using namespace kit;
using Hud = UIManagerDefense;

const Vec2 kSideButton{124, 120};
/// Under the experience bar in the editor, and under the health bar in a run.
constexpr float kSecondRowY = -150;

// The CanvasGroup gives the whole subtree one alpha and one pair of input flags, which is what
// CanvasGroupModifier sets.
CanvasGroup& FadingGroup(Object& parent, Name name) { return Group(parent, name).Add<CanvasGroup>(); }

// Returns its argument, so that a builder call can be wrapped and its result still be stored.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

// The order and one name matter to InLearningStatus: it takes the first child as the castle button
// and looks up "Land Info Button" by name.
void BuildConstantButtons(Hud& hud, Object& area) {
    Object& group = Hidden(Group(area, "EditConstantButtons"));
    hud.EditConstantButtons = group;
    const auto slot = [](float row) {
        // Rows go downwards: row 0 is at -150, and each further row is lower by the button's
        // height of 120 plus the gap.
        return At(anchor::kTopLeft, {kMargin, kSecondRowY - row * (kSideButton.y + kGap)}, kSideButton);
    };
    IconButton(group, "BackToCastleButton", "Icons/Castle", slot(0), "blue", "castle")
        .onClick.Bind(hud, &Hud::OnBackToCastleClicked);
    IconButton(group, "Land Info Button", "Icons/Info", slot(1), "purple", "land_info_button")
        .onClick.Bind(hud, &Hud::OnLandInfoClicked);
    Button& test = IconButton(group, "EditDefense", "Land/TestRun", slot(2), "gold", "land_test_button");
    test.onClick.Bind(hud, &Hud::OnActivatePlayer);
    // The image of the icon, not of the button's background, is what changes between the test and
    // pause sprites.
    hud.WaitingButtonImg = test.Owner().Find("Icon")->Get<Image>();
    hud.TestSprite = Sprite::Load("Land/TestRun");
    hud.WaitingSprite = Sprite::Load("Land/Pause");
}

void BuildEditButtons(Hud& hud, Object& group) {
    // The saving group below is a child of this one too, so OverlayButtonsModifier hides save and
    // discard along with the build and validate buttons.
    Object& bottom = Group(group, "OverlayButtons");
    hud.OverlayButtons = bottom;
    hud.ValidateButton =
        IconButton(bottom, "ValidateButton", "Land/Validate", At(anchor::kBottomLeft, {kMargin, kMargin}, {190, 170}),
                   "green", "land_validate_button");
    hud.ValidateButton->onClick.Bind(hud, &Hud::ValidatePath);
    hud.InventoryButton =
        IconButton(bottom, "InventoryButton", "Land/Build", At(anchor::kBottomRight, {-kMargin, kMargin}, {190, 170}),
                   "gold", "land_build_button");
    hud.InventoryButton->onClick.Bind(hud, [](Hud&) { Inventory::instance->Show(); });

    // Starts at the height of -150 to which DisableSaving returns it; EnableSaving raises it to
    // 63. A new value here needs the same value there.
    Object& saving = Group(bottom, "SavingGroup", Around(anchor::kBottom, {0, -150}, {600, 104}));
    hud.SavingGroup = saving;
    hud.SaveButton = TextButton(saving, "SaveButton", "land_save_button", At(anchor::kBottom, {150, 18}, {280, 104}));
    hud.SaveButton->onClick.Bind(hud, &Hud::OnSavePathButton);
    hud.DiscardButton =
        TextButton(saving, "DiscardButton", "land_discard_button", At(anchor::kBottom, {-150, 18}, {280, 104}), "red");
    hud.DiscardButton->onClick.Bind(hud, &Hud::OnDiscardPathButton);
    // Matches the lowered position: both buttons stay off until EnableSaving.
    hud.SaveButton->interactable = hud.DiscardButton->interactable = false;
}

void BuildTabs(Hud& hud, Object& canvas) {
    // Hidden until HasDraftPath reports that there is a draft to switch to.
    Object& tabs = Hidden(Row(canvas, "ToggleRoot", At(anchor::kTop, {0, -kMargin}, {540, 84}), 12));
    hud.ToggleRoot = tabs;
    hud.DraftTabButton = TextButton(tabs, "DraftTabButton", "land_draft_tab", Flexible(84), "blue");
    hud.DraftTabButton->onClick.Bind(hud, &Hud::OnTabClicked, 0);
    hud.ValidatedTabButton = TextButton(tabs, "ValidatedTabButton", "land_active_tab", Flexible(84), "blue");
    hud.ValidatedTabButton->onClick.Bind(hud, &Hud::OnTabClicked, 1);
}

void BuildCounters(Hud& hud, Object& canvas) {
    // The -70 is also the height that HasDraftPath restores when there are no tabs. With tabs it
    // moves the row down to -160, below them.
    Object& row = Row(canvas, "Counters", Around(anchor::kTop, {0, -70}, {760, 60}), 36);
    hud.CounterHolderGO = row;
    // Fills the two references passed in, which are fields of the HUD. The pill starts inactive,
    // and that is why ShowCounter fades it in at its first positive count.
    const auto counter = [&](Name name, Name sprite, Ref<CanvasGroup>& group, Ref<LocalizeText>& text) -> Object& {
        const PillParts pill = Pill(row, name, sprite, Sized(210, 56));
        group = pill.root.Add<CanvasGroup>();
        text = pill.text;
        return Hidden(pill.root);
    };
    TapArea(counter("Deadbodies", "Icons/Dead", hud.DeadbodiesGO, hud.DeadbodyCount), "DeadbodyCounter")
        .onClick.Bind(hud, &Hud::OnDeadbodyCounterClicked);
    counter("BrokenTraps", "Land/Broken", hud.BrokenTrapsGO, hud.BrokenTrapsCount);
    Object& elixir = counter("TrapsElixir", "Icons/Elixir", hud.TrapsElixirGO, hud.TrapsElixirCount);
    // A child of the elixir pill, so it disappears with the pill whatever its own state is.
    Button& collect = TextButton(elixir, "AllCollectButton", "land_collect_all",
                                 Around(anchor::kBottom, {0, -54}, {230, 76}), "purple");
    collect.onClick.Bind(hud, &Hud::OnClickAllCollect);
    hud.AllCollectButtonGO = collect.Owner();
}

void BuildSuccessRate(Hud& hud, Object& area) {
    Object& panel =
        Hidden(Panel(area, "SuccessRate", Surface::Dark, At(anchor::kTopRight, {-kMargin, -kMargin}, {350, 156})));
    hud.SuccessRateHolder = panel;
    for (int star = 1; star <= 3; ++star) {
        // Centres the three stars on the panel: the offsets are -88, 0 and 88.
        const Place place = Around(anchor::kTop, {static_cast<float>(star - 2) * 88, -50}, {80, 80});
        Object& socket = Picture(panel, "Icons/StarEmpty", place).Owner();
        // Stars are added from left to right, and ShowStar lights them by index, so this order is
        // the order in which they are gained.
        hud.StarsRate.push_back(Picture(socket, "Icons/Star", Fill()).Owner());
        // A second star in the same socket, kept out of StarsRate so that ShowStar leaves it
        // alone.
        Hidden(Picture(socket, "Icons/Star", Fill()).Owner()).name = fmt::format("Arriving{}", star);
    }
    Object& figures = Row(panel, "Figures", AlongBottom(52, 12, 14), 6);
    hud.RateText = Label(figures, {}, Flexible(52), kHeading);
    hud.ElixirText = Amount(figures, "Icons/Elixir", Flexible(52, 1.3f)).text;
    // CalculateAttackPercent plays the states "1" to "3" of this animator, named by the number of
    // stars.
    hud.GetStartAnimator = panel.Add<Animator>("Land/Stars");
}

void BuildRunWidgets(Hud& hud, Object& area) {
    Object& cover = Group(area, "HealthCover");
    // The bar gets two nested groups: ApearAttackUI fades the inner one, and the outer one is left
    // for the cinematic bars, so neither overwrites the other's alpha.
    hud.HealthCover = cover.Add<CanvasGroup>();
    hud.PlayerHealth = Hidden(BuildHealthBar(cover).Add<CanvasGroup>().Owner());

    Button& surrender = IconButton(area, "SurrenderButton", "Land/Surrender",
                                   At(anchor::kTopLeft, {kMargin, kSecondRowY + 16}, {112, 108}), "gray");
    surrender.onClick.Bind(hud, &Hud::OnSurrenderClick);
    surrender.Owner().Add<CanvasGroup>();
    hud.SurrenderButton = Hidden(surrender.Owner());
    hud.SurrenderButtonImg = surrender.Owner().Get<Image>();
    // Beside the surrender button: its left margin, its width of 112 and a space of 16.
    Object& menu = BuildInGameMenu(area, {kMargin + 112 + 16, kSecondRowY + 16});
    menu.Add<CanvasGroup>();
    hud.InGameMenuButton = Hidden(menu);

    // Sits under the success rate panel, which has the same top margin and a height of 156; the
    // 168 leaves 12 between them.
    Object& defender = Hidden(Group(area, "Defender", At(anchor::kTopRight, {-kMargin, -kMargin - 168}, {350, 68})));
    defender.Add<CanvasGroup>();
    hud.OtherPlayerInfoAttackMode = defender;
    hud.OtherPlayerName = Label(defender, {}, Fill({0, 78, 6, 6}), kNumber.Right());
    Image& badge = Picture(defender, "Icons/XP", At(anchor::kRight, {}, {68, 68}));
    hud.OtherPlayerLevel = Label(badge.Owner(), {}, Fill(10), kCaption);

    BuildSuccessRate(hud, area);
}

void BuildFilledHealth(Hud& hud, Object& area) {
    Object& holder = Group(area, "FilledHealth", At(anchor::kBottom, {-60, kMargin + 10}, {380, 104}));
    // Left active here. OnCreate switches it off and ShowFilledHealth switches it on.
    hud.PlayerFilledHealthHolder = holder;
    const BarParts health = Bar(holder, "Health", At(anchor::kBottomRight, {0, 10}, {320, 56}), kRed);
    // Like the hero's health bar in the run, beside the bottle that fills it.
    KeepLeftToRight(health.root);
    hud.PlayerFilledHealthSlider = health.slider;

    Object& bottle = Picture(holder, "Land/BottleEmpty", At(anchor::kLeft, {}, {88, 104})).Owner();
    Object& level = Group(bottle, "Level");
    level.Add<Mask>();
    // The full bottle has a fixed size and stands on the bottom edge of the masked level, so a
    // lower level crops it instead of squeezing it.
    Picture(level, "Land/BottleFull", At(anchor::kBottom, {}, {88, 104}));
    Slider& slider = bottle.Add<Slider>();
    slider.vertical = true;
    slider.fill = level;
    hud.BottleFilledHealthSlider = slider;
}

}  // namespace

UIManagerDefense& BuildDefenseHud() {
    Object& screen = Screen("DefenseHud");
    // The component starts with empty references, which the rest of this function fills. OnCreate
    // uses the canvas groups, the stars and the test button's image, so it needs them set by the
    // time it runs.
    Hud& hud = screen.Add<Hud>();
    Object& area = Group(screen, "SafeArea");

    hud.ViewModeCanvas = FadingGroup(area, "ViewMode");
    BuildViewDefenseUI(hud.ViewModeCanvas->Owner(), true);
    hud.RevengeViewCanvas = FadingGroup(area, "RevengeView");
    BuildViewDefenseUI(hud.RevengeViewCanvas->Owner(), false);
    hud.SinglePlayMode = FadingGroup(area, "SinglePlayMode");
    BuildSinglePlayUI(hud.SinglePlayMode->Owner());
    hud.AttackModeCanvas = FadingGroup(area, "AttackMode");
    hud.ReplayModeCanvas = FadingGroup(area, "ReplayMode");

    hud.ValidateModeCanvas = FadingGroup(area, "ValidateMode");
    Label(hud.ValidateModeCanvas->Owner(), "land_validate_goal", At(anchor::kBottom, {0, kMargin}, {820, 56}), kNumber);

    hud.EditModeCanvas = FadingGroup(area, "EditMode");
    Object& edit = hud.EditModeCanvas->Owner();
    // The tabs and counters are siblings of this group, not children, so a locked land loses its
    // editing controls but can still be switched back to the draft.
    hud.EditGroup = FadingGroup(edit, "EditGroup");
    BuildEditButtons(hud, hud.EditGroup->Owner());
    BuildTabs(hud, edit);
    BuildCounters(hud, edit);

    // Placed outside EditMode, so that the test button stays usable while that canvas is faded out
    // during a test run.
    BuildConstantButtons(hud, area);
    // Outside the mode groups as well, because validation, attack and single play share the health
    // bar and SetCanvas switches it by itself.
    BuildRunWidgets(hud, area);
    BuildFilledHealth(hud, area);
    return hud;
}

}  // namespace zorvers
