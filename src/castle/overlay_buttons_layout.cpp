/*
 * Builds the bar of buttons around the castle and gives OverlayButtons the parts it later shows,
 * hides or recolours. BuildOverlayButtons adds the component first, then each helper hangs its
 * group under the bar, binds the taps and stores the references. OverlayButtons::OnCreate uses
 * many of these references, so they must be set by the time it runs.
 */
#include "castle/castle_layout.h"
#include "castle/overlay_buttons.h"
#include "castle/zorv_center.h"
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "platform/animation/clip_player.h"
#include "shop_social/dialog_leader_board.h"
#include "shop_social/dialog_options.h"
#include "shop_social/notifications.h"

namespace zorvers {

namespace {

using namespace kit;

constexpr int kChestStars = 5;
const Vec2 kSmallButton{112, 112};

// Returns the parent of the badge's inner part, so that switching the result off hides the badge
// as a whole, while its text can still be found among the children.
Ref<Object> AddBadge(Object& parent) { return Badge(parent).Owner().Parent(); }

// Looks the center up at the moment of the tap, so the bar can be built before it. The parameter
// is there only to fit Bind.
void OpenAttackCenter(OverlayButtons&) {
    if (ZorvCenter::Instance) ZorvCenter::Instance->Show();
}

void AddAttackButtons(OverlayButtons& bar) {
    Button& center = BlankButton(bar.Owner(), "ZorvCenterButton",
                                 At(anchor::kBottomLeft, {kMargin + 10, 56}, {240, 190}).PivotCentered(), "gold");
    center.onClick.Bind(bar, OpenAttackCenter);
    bar.ZorvCenterIcon = Picture(center.Owner(), "Castle/Attack", Centered({2.5f, 60}, {255, 255}));

    // The icon and the count share one group, which is the indicator: GotDeadbodies shows both at
    // once and finds the text inside.
    Object& bodies = Group(center.Owner(), "Bodies", Around(anchor::kTopRight, {4, -14}, {76, 76}));
    Picture(bodies, "Icons/Dead", Fill());
    AddBadge(bodies)->Ui().SetAnchoredPosition({0, -4});
    bar.DeadbodiesIndicator = bodies;
    // Has no count, so GotElixirs only needs to switch the picture on.
    bar.ElixirIndicator =
        Picture(center.Owner(), "Icons/Elixir", Around(anchor::kTopLeft, {20, -10}, {72, 72})).Owner();
    bar.ElixirIndicator->Add<IdleMotion>(IdleMotion::Settings{.period = 1.2f, .pulse = 0.08f});

    TextButton(bar.Owner(), "Attack Button", "attack",
               At(anchor::kBottomLeft, {kMargin, kMargin}, {260, 88}).PivotCentered(), "red")
        .onClick.Bind(bar, OpenAttackCenter);
}

void AddChestStars(OverlayButtons& bar) {
    Object& track = Panel(bar.Owner(), "Stars", Surface::Dark, At(anchor::kBottomLeft, {306, kMargin + 6}, {262, 56}));
    for (int i = 0; i < kChestStars; ++i) {
        // Stars stand 42 apart: the last begins at 10 + 42 * 4 = 178 and ends at 222, inside the
        // track's 262.
        const Place place = At(anchor::kLeft, {10 + 42 * static_cast<float>(i), 1}, {44, 44});
        Picture(track, "Icons/StarEmpty", place);
        // The full star covers the empty one in the same place. Only full stars go into Stars, so
        // switching one off uncovers the empty star beneath.
        bar.Stars.push_back(Picture(track, "Icons/Star", place).Owner());
    }
    Picture(track, "Icons/Treasure", Around(anchor::kRight, {0, 6}, {78, 78}));
    // The stars are earned towards the chest in reading order, like a bar that fills.
    MirrorWhenReadFromRight(track);
}

void AddSideButtons(OverlayButtons& bar) {
    // Rows climb from the bottom in steps of 128, at 250, 378 and 506, which leaves 16 between
    // buttons 112 high.
    const auto add = [&](Name name, Name sprite, float row) -> Button& {
        return IconButton(bar.Owner(), name, sprite,
                          At(anchor::kBottomRight, {-kMargin, 250 + 128 * row}, kSmallButton).PivotCentered());
    };
    Button& log = add("Notifications Button", "Castle/BattleLog", 0);
    log.onClick.Bind(bar, [](OverlayButtons&) {
        if (Notifications::instance) Notifications::instance->NotificationCenterClicked();
    });
    bar.NotificationIndicator = AddBadge(log.Owner());
    add("Leaderboard Button", "Icons/Cup", 1).onClick.Bind(bar, [](OverlayButtons&) {
        if (DialogLeaderBoard::instance) DialogLeaderBoard::instance->LeaderBoardClicked();
    });
    add("Settings Button", "Icons/Gear", 2).onClick.Bind(bar, [](OverlayButtons&) { DialogOptions::Show(); });
}

void AddShopGroup(OverlayButtons& bar) {
    // The group lets ShopButtons hide the shop button, both plus buttons and the piggy with one
    // switch.
    Object& group = Group(bar.Owner(), "ShopGroup");
    Button& shop =
        IconButton(group, "Shop Button", "Icons/ShopLittle",
                   At(anchor::kBottomRight, {-kMargin, kMargin}, {210, 196}).PivotCentered(), "blue", "shop");
    shop.onClick.Bind(bar, &OverlayButtons::OnShopButtonClicked);
    Object& glow = Picture(shop.Owner(), "UI/Rays", Centered({0, 16}, {250, 250})).Owner();
    // As the first child, the glow is drawn behind the button's icon and label.
    glow.MoveToFirst();
    glow.Add<IdleMotion>(IdleMotion::Settings{.spin = 30});
    bar.ShopGroup = group;
    bar.shopButtonBG = shop.Owner().Get<Image>();
    bar.HiglightEffct = glow;
    bar.ShopIndicator = AddBadge(shop.Owner());

    const auto plus = [&](Name name, float y) -> Button& {
        return IconButton(group, name, "Icons/Plus", Around(anchor::kTopRight, {-366, y}, {64, 66}), "green");
    };
    plus("Gold Plus", -72).onClick.Bind(bar, &OverlayButtons::OnGoldPlusButtonClicked);
    plus("Gem Plus", -160).onClick.Bind(bar, &OverlayButtons::OnGemPlusButtonClicked);

    Object& piggy = Group(group, "Piggy", Around(anchor::kBottomRight, {-320, 90}, {120, 120}));
    Picture(piggy, "Castle/Piggy", Fill()).Owner().SetActive(false);
    // The player sits on the group, not on the picture that starts switched off, so PiggyIcon
    // returns an object that is itself active.
    bar.PiggyIconAnim = piggy.Add<ClipPlayer>("Castle/Piggy");
}

}  // namespace

void BuildOverlayButtons() {
    // OverlayButtons hands this root to SwitchGroup, so whatever should vanish with the bar
    // belongs under it.
    Object& root = Group(Screen("Castle Buttons"), "OverlayButtons");
    root.Add<CanvasGroup>();
    auto& bar = root.Add<OverlayButtons>();
    AddAttackButtons(bar);
    AddChestStars(bar);
    AddSideButtons(bar);
    AddShopGroup(bar);

    // Must stay a direct child of the root, like ShopGroup: DeactiveButtons compares direct
    // children with these two to leave them out. Its height of 378 matches the leaderboard button
    // across the screen.
    Button& chat = IconButton(root, "Chat Button", "Icons/Talk",
                              At(anchor::kBottomLeft, {kMargin, 378}, kSmallButton).PivotCentered());
    chat.onClick.Bind(bar, &OverlayButtons::OnChatButtonClicked);
    bar.ChatButtonGO = chat.Owner();
    bar.ChatIndicator = AddBadge(chat.Owner());
}

}  // namespace zorvers
