/*
 * Builds the objects of the curtain and of the title screen in code and hands them to the
 * components that drive them. BuildLoading makes both curtains from the same two-halves builder,
 * then connects Loading to the curtain, the blocker and the indicator. BuildTitleScreen stacks the
 * painting, logo, tips and bar, and gives LoadingBar its slider and text. The small helpers above
 * them are shared by both screens.
 */
#include "core/services/loading_layout.h"

#include "core/services/curtain.h"
#include "core/services/loading.h"
#include "core/services/loading_bar.h"
#include "core/ui/game_logo.h"
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tips_manager.h"

namespace zorvers {
namespace {

using namespace kit;

constexpr int kTipCount = 8;

/// Scales the painting, with what stands in it, until it covers a window of any shape.
class CoverParent : public LayoutRule {
    void Arrange() override {
        // The larger ratio wins, so neither side falls short and the other may stick out. A
        // painting of 2000 by 1000 in a window of 2400 by 1000 has the ratios 1.2 and 1; at 1.2 it
        // is 1200 high, 200 more than the window.
        const Vec2 ratio = Owner().Parent()->Ui().Size() / Owner().Ui().Size();
        Owner().SetLocalScale(std::max(ratio.x, ratio.y));
    }
};

// Adds a picture that IdleMotion keeps moving; settings that a caller leaves out keep their
// defaults.
void Moving(Object& parent, Name sprite, const Place& place, const IdleMotion::Settings& motion) {
    Picture(parent, sprite, place).Owner().Add<IdleMotion>(motion);
}

void AddLogo(Object& parent, const Place& place) {
    Object& logo = Picture(parent, {}, place).Owner();
    logo.name = "Logo";
    logo.Add<GameLogo>();
    logo.Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 8}, .period = 4});
}

void AddTips(Object& parent, float fromBottom) {
    Object& plate = Panel(parent, "Tips", Surface::Dark, At(anchor::kBottom, {0, fromBottom}, {1400, 84}));
    // TipsManager sits on the label, while the button is on the plate around it, so a click
    // anywhere on the plate counts.
    auto& tips = Label(plate, {}, Fill({30, 30, 6, 6}), kNumber).Owner().Add<TipsManager>();
    tips.TipCount = kTipCount;
    plate.Add<Button>().onClick.Bind(tips, &TipsManager::OnClickNext);
}

/// `overlap` is how far each half reaches past the middle.
Curtain::Leaves BuildLeaves(Object& parent, Name name, Name sprite, float overlap) {
    Object& root = Group(parent, name);
    Object& back = Backdrop(root, 1).Owner();
    // Each half is tied to its outer edge and its extra width goes towards the middle. With an
    // overlap of 260 the two halves share a strip 520 wide; with 0 they just meet.
    Object& left = Group(root, "Left", {{0, 0}, {0.5f, 1}, anchor::kLeft, {}, {overlap, 0}});
    Object& right = Group(root, "Right", {{0.5f, 0}, {1, 1}, anchor::kRight, {}, {overlap, 0}});
    for (Object* half : {&left, &right}) Group(*half, "Picture").Add<Image>(Sprite::Load(sprite));
    // Both halves use the same sprite, and the negative scale mirrors the right one. Child 0 is
    // the picture added by the loop, so the loop has to run first.
    right.Child(0).SetLocalScale({-1, 1, 1});
    // Braced values are evaluated from left to right, and the front group is created here, after
    // the back and both halves.
    return {root, left, right, back, Group(root, "Front")};
}

Curtain::Leaves BuildGate(Object& screen) {
    const Curtain::Leaves gate = BuildLeaves(screen, "Gate", "Title/GateLeaf", 0);
    AddLogo(*gate.front, Centered({0, 50}, {1000, 440}));
    return gate;
}

Curtain::Leaves BuildClouds(Object& screen) {
    const Curtain::Leaves clouds = BuildLeaves(screen, "Clouds", "Title/CloudBank", 260);
    // Only the gate's back is given to Loading, which paints it black; this one gets its colour
    // here.
    clouds.back->Get<Image>()->color = kBlue;
    // The clouds have different periods and opposite directions, so they do not drift in step.
    Moving(*clouds.front, "Title/Cloud", Centered({-620, 300}, {460, 215}), {.sway = {90, 10}, .period = 9});
    Moving(*clouds.front, "Title/Cloud", Centered({640, 210}, {360, 170}), {.sway = {-70, 14}, .period = 7});
    Moving(*clouds.front, "Title/Cloud", Centered({-520, -380}, {340, 160}), {.sway = {-80, 12}, .period = 8});
    Moving(*clouds.front, "Title/Cloud", Centered({560, -370}, {500, 235}), {.sway = {100, 8}, .period = 11});
    Picture(*clouds.front, "Icons/Castle", Centered({0, 150}, {300, 300}));
    Moving(*clouds.front, "Title/Magnifier", Centered({30, 120}, {300, 300}), {.sway = {90, 70}, .period = 1.8f});
    Label(*clouds.front, "searching_opponent", Centered({0, -170}, {1400, 110}), kTitle);
    return clouds;
}

void BuildPainting(Object& screen) {
    // The positions below are measured inside the painting, so its pieces keep their places on it
    // when CoverParent scales it.
    Object& painting = Group(screen, "Painting", Sized(Canvas::kReferenceSize));
    painting.Add<Image>(Sprite::Load("Title/Backdrop"));
    painting.Add<CoverParent>();
    Moving(painting, "Title/Cloud", Centered({-760, 440}, {300, 140}), {.sway = {50, 0}, .period = 23});
    Moving(painting, "Title/Cloud", Centered({720, 380}, {400, 190}), {.sway = {-70, 0}, .period = 31});
    Moving(painting, "Title/Saw", Centered({570, -134}, {180, 180}), {.spin = -260});
    Picture(painting, "Title/SawMount", Centered({570, -196}, {210, 62}));
    Moving(painting, "Title/Hero", Centered({280, -90}, {270, 288}), {.sway = {6, 16}, .period = 1.6f});
}

}  // namespace

void BuildLoading() {
    Object& screen = Screen("Loading", kCurtainOrder);
    auto& curtain = screen.Add<Curtain>();
    Group(screen, "SafeArea");
    curtain.gate = BuildGate(screen);
    curtain.clouds = BuildClouds(screen);

    auto& loading = screen.Add<Loading>();
    loading.myAnim = curtain;
    // Loading::OnCreate writes to this image and to the blocker, so both must be set by the time
    // it runs.
    loading.BG = curtain.gate.back->Get<Image>();
    loading.RaycasterBlocker = Backdrop(screen, 0).Owner();

    Object& indicator = Group(screen, "ConnectionIndicator", Sized(200, 180));
    // The plate lets touches through: only the blocker is there to stop them.
    Panel(indicator, "Plate", Surface::Dark, Fill()).Get<Image>()->takesPointer = false;
    Moving(indicator, "Title/Signal", Sized(140, 120), {.period = 0.9f, .pulse = 0.12f});
    // Hidden until Loading::ShowIndicator turns it on.
    indicator.SetActive(false);
    loading.ConnectionIndicator = indicator;
}

void BuildTitleScreen() {
    Object& screen = Screen("Title");
    BuildPainting(screen);
    AddLogo(screen, Around(anchor::kTop, {0, -226}, {880, 388}));
    AddTips(screen, kMargin + kGap);

    const BarParts bar = Bar(screen, "LoadingBar", At(anchor::kBottom, {0, 156}, {1000, 64}), kGold);
    // LoadingBar keeps its own defaults for the start value and the milestone count; only the
    // parts it draws on are given here.
    auto& loadingBar = bar.root.Add<LoadingBar>();
    loadingBar.FillBar = bar.slider;
    loadingBar.ProgressText = bar.text;
}

}  // namespace zorvers
