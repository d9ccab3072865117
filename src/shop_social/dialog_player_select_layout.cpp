/*
 * Builds the carousel's objects and fills the references that DialogPlayerSelect works through.
 * The stage carries the scale, the holder inside it carries the sideways slide, and each hero has
 * a stand of its own in the holder. The buttons are bound to the carousel's methods, while the
 * name, price and info texts are filled when it opens. OnCreate reads the holder's children, so
 * the row must be complete before that runs.
 */
#include "core/ui/kit/kit.h"
#include "rewards/rewards_layout.h"
#include "run/character_handler.h"
#include "shop_social/dialog_player_select.h"

namespace zorvers {

using namespace kit;

namespace {

// Two levels, as ShowInfo uses them differently: InfoHolder is switched on and off, while InfoBG
// inside it is scaled and faded.
void BuildInfo(DialogPlayerSelect& carousel, Object& dialog) {
    Object& holder = Group(dialog, "InfoHolder", Fill());
    carousel.InfoHolder = holder;
    Object& panel = Panel(holder, "InfoBG", Surface::Frame, Around(anchor::kCenter, {0, 40}, {900, 560}));
    panel.Add<CanvasGroup>();
    carousel.InfoBG = panel;
    Ribbon(panel, "hero_info_title", Around(anchor::kTop, {0, -6}, {560, 110}), "blue");
    carousel.HeroInfo = Paragraph(panel, {}, At(anchor::kTop, {0, -130}, {780, 300}));
    TextButton(panel, "CloseInfo", "ok", At(anchor::kBottom, {0, 30}, {260, 96}), "blue")
        .onClick.Bind(carousel, &DialogPlayerSelect::CloseInfo);
}

}  // namespace

void BuildPlayerSelect(Object& screen) {
    Object& root = Group(screen, "DialogPlayerSelect");
    auto& carousel = root.Add<DialogPlayerSelect>();
    // The same alpha at which the fade in Show ends; change both together.
    carousel.BlackBG = Backdrop(root, 0.85f);
    Object& dialog = Group(root, "Dialog");
    carousel.Dialog = dialog;
    Image& floor = Picture(dialog, "UI/Rays", Around(anchor::kCenter, {0, 40}, {760, 760}));
    floor.color = kWhite.WithAlpha(0.35f);

    // Stage and holder are separate so that scale and slide do not disturb each other. The spacing
    // shrinks with the heroes: at a scale of 0.75, the 500 units between them show as 375.
    Object& stage = dialog.AddChild("HeroesStage", Vec3{0, -260, 0});
    carousel.HeroesStage = stage;
    Object& holder = stage.AddChild("HeroesHolder");
    carousel.HeroesHolder = holder;
    // In the order of the Hero enum, since OnCreate takes each child's position as the hero's
    // number. The count must match heroCount and the size of the carousel's arrays.
    for (int hero = 0; hero < 4; ++hero) {
        // Stands at x 0, 500, 1000 and 1500, the places that Reset and Swipe count on when they
        // shift the holder.
        Object& stand = AddModelStand(holder, NameOf(static_cast<Hero>(hero)),
                                      {static_cast<float>(hero * DialogPlayerSelect::kHeroSpacing), 0}, 150);
        AddHeroModel(stand, static_cast<Hero>(hero)).Owner().SetLocalEuler({0, 180, 0});
    }

    carousel.HeroName = Ribbon(dialog, {}, Around(anchor::kTop, {0, -70}, {640, 124}), "purple");
    IconButton(dialog, "HeroInfoButton", "Icons/Info", Around(anchor::kTop, {400, -70}, {96, 96}), "blue")
        .onClick.Bind(carousel, &DialogPlayerSelect::OpenInfo);
    Button& previous =
        IconButton(dialog, "PreviousHero", "Icons/Back", Around(anchor::kLeft, {220, 0}, {120, 120}), "blue");
    previous.onClick.Bind(carousel, &DialogPlayerSelect::SwipeLeft);
    Button& next = IconButton(dialog, "NextHero", "Icons/Next", Around(anchor::kRight, {-220, 0}, {120, 120}), "blue");
    next.onClick.Bind(carousel, &DialogPlayerSelect::SwipeRight);
    // The heroes stand side by side on the stage in every language, and each arrow points at the one it brings.
    KeepLeftToRight(*previous.Owner().Find("Icon"));
    KeepLeftToRight(*next.Owner().Find("Icon"));

    // Select and buy share the bottom of the dialog, and DrawInfo shows one at a time. Both call
    // SetHero, which finds out for itself whether the hero is unlocked.
    Button& select = TextButton(dialog, "SelectHero", "hero_select", Around(anchor::kBottom, {0, 110}, {360, 112}));
    select.onClick.Bind(carousel, &DialogPlayerSelect::SetHero);
    carousel.SelectBtn = select.Owner();
    const PriceButtonParts buy =
        PriceButton(dialog, "BuyHero", "hero_buy", "Icons/Gem", Around(anchor::kBottom, {0, 120}, {360, 130}));
    buy.button.onClick.Bind(carousel, &DialogPlayerSelect::SetHero);
    carousel.BuyBtn = buy.button.Owner();
    carousel.HeroPrice = buy.price;

    // Closing this way leaves the chosen hero unchanged.
    CloseButton(dialog, At(anchor::kTopRight, {-kMargin, -kMargin}, {100, 100}))
        .onClick.Bind(carousel, &DialogPlayerSelect::Hide);
    BuildInfo(carousel, dialog);
}

}  // namespace zorvers
