/*
 * Builds the wheel and the panel beside it, and hands DialogCinema the objects, labels and sprites
 * that it changes later. What hangs from the disc turns with it; glow, hub and pointer hang from
 * the stand and keep still. The order of the labels and the curve of the spin given here must fit
 * what DialogCinema does with them.
 */
#include "shop_social/dialog_cinema_layout.h"

#include <array>
#include <cmath>
#include <string>

#include "core/ui/kit/kit.h"
#include "platform/particles/particle_system.h"
#include "rewards/rewards_layout.h"
#include "shop_social/dialog_cinema.h"

namespace zorvers {

using namespace kit;

namespace {

constexpr float kWheelSize = 680;
const Vec2 kWheelAt{-400, 0};
const Vec2 kPanelAt{470, -40};

/// Backs up a little, flies round, runs a few degrees past the slot and settles back on it.
float SpinProgress(float t) {
    // The three pieces meet where they join: progress is 0 at 0.07 and 1.004 at 0.9. Over a spin
    // of 1935 degrees that is about 10 degrees back at first and 8 past the slot, well under half
    // a slot, 22.5.
    constexpr float kWindUp = 0.07f, kRunOut = 0.9f, kBack = 0.005f, kPast = 0.004f;
    if (t <= 0) return 0;
    if (t < kWindUp) return -kBack * std::sin(kPi * t / kWindUp);
    if (t < kRunOut) {
        // u falls from 1 to 0, and its cube makes the wheel start fast and slow to a stop at 1 +
        // kPast.
        const float u = 1 - (t - kWindUp) / (kRunOut - kWindUp);
        return (1 + kPast) * (1 - u * u * u);
    }
    if (t >= 1) return 1;
    const float v = (t - kRunOut) / (1 - kRunOut);
    // v * v * (3 - 2 * v) climbs from 0 to 1 and is level at both ends, so the wheel eases back
    // without a jerk: halfway, at t = 0.95, progress is 1.002.
    return 1 + kPast - kPast * v * v * (3 - 2 * v);
}

/// What slot `slot` shows: an icon over its amount, read from the rim inwards.
LocalizeText& SlotLabel(Object& wheel, int slot, Name sprite, const TextStyle& style = kHeading) {
    Object& spoke = Group(wheel, "Slot" + std::to_string(slot), Fill());
    // A negative angle turns the spoke clockwise, so slot 2 lies a quarter turn to the right of
    // the pointer and slot 8, at -360, right under it.
    spoke.SetLocalEuler({0, 0, -45.f * static_cast<float>(slot)});
    Picture(spoke, sprite, Centered({0, 250}, {96, 96}));
    return Label(spoke, {}, Centered({0, 165}, {116, 60}), style);
}

void BuildWheel(DialogCinema& dialog, Object& root) {
    Object& stand = Group(root, "WheelStand", Around(anchor::kCenter, kWheelAt, Vec2{kWheelSize}));
    Picture(stand, "Wheel/Stand", Around(anchor::kBottom, {0, -100}, {460, 195}));
    AddRays(stand, {}, kWheelSize * 1.25f, kGold.WithAlpha(0.35f));

    Image& disc = Picture(stand, "Wheel/Disc", Fill());
    disc.Owner().name = "Wheel";
    dialog.WheelTransform = disc.Owner();
    // The labels in the order of `golds` and `gems`: smallest prize first.
    const std::array goldSlots{3, 7, 5};
    // FillPrizes writes gems[0], the amount of slot 4, through Gem[0], so slot 4 has to come first
    // in both places.
    const std::array gemSlots{4, 8, 6, 1};
    for (std::size_t i = 0; i < goldSlots.size(); ++i)
        dialog.Gold.at(i) = SlotLabel(disc.Owner(), goldSlots[i], "Icons/Gold");
    for (std::size_t i = 0; i < gemSlots.size(); ++i)
        dialog.Gem.at(i) = SlotLabel(disc.Owner(), gemSlots[i], "Icons/Gem");
    dialog.Empty = SlotLabel(disc.Owner(), 2, "Wheel/Empty");

    Image& glow = Picture(stand, "Wheel/Glow", Fill());
    glow.Owner().name = "WinGlow";
    dialog.WinGlow = glow.Owner();
    Picture(stand, "Wheel/Hub", Centered({}, {150, 150}));
    Picture(stand, "Wheel/Pointer", Around(anchor::kTop, {0, 20}, {116, 143}));
    dialog.WinParticle = AddUiEffect(stand, "WinParticle", "VictoryConfetti", {0, kWheelSize / 2 - 60}, 70);
}

void BuildInfoPanel(DialogCinema& dialog, Object& root) {
    Object& panel = Panel(root, "WheelInfo", Surface::Frame, Around(anchor::kCenter, kPanelAt, {700, 640}));
    Ribbon(panel, "wheel_title", Around(anchor::kTop, {0, -6}, {600, 120}), "purple");
    Object& body = Group(panel, "Body", Fill(Insets{50, 50, 150, 50}));
    dialog.TxtInfo = Paragraph(body, {}, AlongTop(200, 10));

    Object& prize = Panel(body, "Prize", Surface::Dark, Centered({0, 10}, {440, 120}));
    dialog.PrizeShow = prize;
    const AmountParts amount = Amount(prize, "Icons/Gem", Fill(10), kTitle);
    dialog.PrizeIcon = amount.icon;
    dialog.PrizeText = amount.text;

    Button& watch =
        IconButton(body, "WatchAds", "Icons/Cinema", At(anchor::kBottom, {0, 10}, {420, 150}), "green", "wheel_watch");
    watch.onClick.Bind(dialog, &DialogCinema::OnButtonWatch);
    dialog.WatchAdsBtn = watch.Owner();

    // Stands in the same place as the watch button; DialogCinema shows one of the two at a time.
    Button& collect = TextButton(body, "CollectPrize", "wheel_collect", At(anchor::kBottom, {0, 10}, {420, 130}));
    collect.onClick.Bind(dialog, &DialogCinema::OnButtonCollect);
    dialog.CollectBtn = collect;
    dialog.NormalBtnImg = ButtonSprite("green");
    dialog.DisableBtnImg = ButtonSprite("gray");

    Button& close = CloseButton(panel, At(anchor::kTopRight, {10, 10}, {100, 100}));
    close.onClick.Bind(dialog, &DialogCinema::Hide);
    dialog.CloseBtn = close.Owner();
}

}  // namespace

void BuildCinemaWheel(Object& screen) {
    Object& root = Group(screen, "DialogCinema");
    auto& dialog = root.Add<DialogCinema>();
    // Spin calls this without a check, and an empty std::function throws when called.
    dialog.SpinAnimtionCurve = SpinProgress;
    Backdrop(root, 0.85f);
    BuildWheel(dialog, root);
    BuildInfoPanel(dialog, root);
}

}  // namespace zorvers
