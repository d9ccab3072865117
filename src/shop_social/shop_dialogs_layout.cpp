/*
 * Puts the shop's dialogs on one screen. The purchase confirmation and the bundle popup are built
 * here; the shop and the player select have builders of their own. Each builder creates the scene
 * objects, hands the changing parts to the dialog's fields and binds the buttons to its methods.
 */
#include "core/ui/idle_motion.h"
#include "platform/audio/audio_source.h"
#include "shop_social/shop_confirm.h"
#include "shop_social/shop_layout.h"
#include "shop_social/shop_popup.h"

namespace zorvers {

using namespace kit;

void BuildShop(Object& screen);
void BuildPlayerSelect(Object& screen);

namespace {

// The resource and cards panels share one spot, both 250 high at {0, -86}, so they cover each
// other unless goResource or goCards is hidden.
void BuildConfirm(Object& screen) {
    const DialogParts frame = Dialog(screen, "DialogShopConfirm", "shop_confirm", {900, 640}, "green");
    auto& confirm = frame.Add<DialogShopConfirm>();
    frame.close.onClick.Bind(confirm, &DialogShopConfirm::Hide);
    confirm.textTitle = Label(frame.body, {}, AlongTop(70, 0, 10), kHeading.Colored(Rgb(0x6b3f22)).Sized(46));

    Object& resource = Panel(frame.body, "Resource", Surface::Inset, At(anchor::kTop, {0, -86}, {520, 250}));
    confirm.goResource = resource;
    confirm.imgIconResource = Picture(resource, {}, Centered({0, 24}, {190, 190}));
    confirm.imgIconResource->keepAspect = true;
    confirm.AmountResource = Label(resource, {}, AlongBottom(54, 8, 20), kHeading);

    Object& cards = Panel(frame.body, "Cards", Surface::Inset, At(anchor::kTop, {0, -86}, {620, 250}));
    confirm.goCards = cards;
    // The negative gap overlaps neighbours by 40: three pictures of 170 take 510 - 2 * 40 = 430
    // across.
    Object& row = Row(cards, "Pictures", Fill({20, 20, 10, 60}), -40);
    for (std::size_t i = 0; i < confirm.ImgIconItems.size(); ++i) {
        Image& picture = Picture(row, {}, Sized(170, 170));
        picture.keepAspect = true;
        // Fans the pictures at 10, 0 and -10 degrees. The cast comes before the subtraction
        // because `i` is unsigned, and 0 - 1 would wrap round to a huge number.
        picture.Owner().SetLocalEuler({0, 0, (static_cast<float>(i) - 1) * -10});
        confirm.ImgIconItems[i] = picture;
    }
    confirm.CountItem = Label(cards, {}, AlongBottom(54, 6, 20), kHeading);

    const PriceButtonParts buy =
        PriceButton(frame.body, "BuyButton", {}, "Icons/Gem", At(anchor::kBottom, {0, 10}, {360, 110}), "green");
    confirm.ButtonText = buy.price;
    confirm.ButtonIcon = buy.icon;
    buy.button.onClick.Bind(confirm, &DialogShopConfirm::OnButtonBuy);
}

void BuildPopup(Object& screen) {
    Object& root = Group(screen, "ShopPopup");
    auto& popup = root.Add<ShopPopup>();
    popup.BlackBG = Backdrop(root, 0.85f);
    Object& dialog = Group(root, "Dialog", Sized(900, 800));
    popup.Dialog = dialog;
    Ribbon(dialog, "bundle_popup", Around(anchor::kTop, {0, -10}, {720, 120}), "red");
    popup.BundleHolder = Group(dialog, "BundleHolder", Fill({0, 0, 100, 90}));
    TextButton(dialog, "Skip", "bundle_skip", At(anchor::kBottom, {0, 0}, {300, 90}), "blue")
        .onClick.Bind(popup, &ShopPopup::OnButtonSkip);
    popup.IndicatorGO = shop_layout::WaitingIndicator(root);
    auto& music = root.Add<AudioSource>(AudioClip::Sound("Sparkle"));
    // Keeps the clip from starting by itself when the popup is switched on.
    music.playOnEnable = false;
    popup.myAud = music;
}

}  // namespace

void BuildShopDialogs() {
    Object& screen = Screen("Shop Dialogs", kDialogOrder);
    BuildShop(screen);
    BuildPopup(screen);
    BuildPlayerSelect(screen);

    BuildConfirm(screen);
}

}  // namespace zorvers
