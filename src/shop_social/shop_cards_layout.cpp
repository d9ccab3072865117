/*
 * Builds the shop's cards for items, daily offers, the league bundle, the discount and the piggy.
 * Each builder that returns a card's component adds it to a panel, stores the labels and pictures
 * it will fill in its fields, and binds the buttons to its click methods. Names, amounts and
 * prices stay empty until data arrives. Item and offer cards start hidden, while the bundle and
 * the discount fill whatever parent they are given. Offers and locked places share one card size,
 * and OfferPlace gives the grid of three columns they are laid out on.
 */
#include "core/services/localization_manager.h"
#include "core/ui/idle_motion.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_layout.h"

namespace zorvers::shop_layout {

using namespace kit;

namespace {

const Vec2 kOfferSize{460, 260};
// The first column and row are card centres, measured from the top left with y pointing up. With
// cards of 460 by 260, the steps leave gaps of 50 between columns and 20 between rows.
constexpr float kOfferFirstColumn = 315, kOfferFirstRow = -165, kOfferColumnStep = 510, kOfferRowStep = 280;

// Anchors to the top left corner but keeps the pivot in the middle, so the position is the card's
// centre, which is what OfferPlace returns.
Place TopLeftCentered(Vec2 position, Vec2 size) {
    return {anchor::kTopLeft, anchor::kTopLeft, Vec2{0.5f}, position, size};
}

// Keeps a picture from being stretched to its frame, and returns the same image so that a builder
// can store it in one expression.
Image& Shown(Image& image) {
    image.keepAspect = true;
    return image;
}

}  // namespace

// Makes a tilted round badge and returns its label, not the badge. It is meant for the two top
// corners: the offset always goes downwards, and a larger `down` moves it further, so 140 puts it
// 198 below the edge. The side decides the direction of the offset and of the tilt.
LocalizeText& Seal(Object& card, Name name, Vec2 anchorPoint, Color tint, float down) {
    // Inside the corner, so that it never lies over a neighbouring card.
    const Vec2 inward{anchorPoint.x < 0.5f ? 58.f : -58.f, -58 - down};
    Object& seal = Panel(card, name, Surface::Round, Around(anchorPoint, inward, {128, 128}), tint);
    seal.SetLocalEuler({0, 0, anchorPoint.x < 0.5f ? 12.f : -12.f});
    return Label(seal, {}, Fill(12), kCaption.Sized(28));
}

ShopItem& ItemCard(Object& parent, Name name, Color tint, Name currency) {
    // The name chooses the layout as well as naming the object, so renaming a chest or elixir card
    // also changes how it is built.
    const bool chest = name == "ChestCard";
    const Vec2 size = chest ? Vec2{340, 540} : Vec2{300, 270};
    Object& card = Panel(parent, name, Surface::Tile, Sized(size), tint);
    card.Add<CanvasGroup>();
    auto& item = card.Add<ShopItem>();
    // Other cards leave BackgroundImage empty, so code that uses it has to check first.
    if (chest || name == "ElixirCard") item.BackgroundImage = card.Get<Image>();
    item.Info = Label(card, {}, AlongTop(56, 10, 14), kCaption);
    // The chest stands over its amount; a small card has no room for that, so its amount stands beside the picture.
    const Place picture = chest ? Centered({0, 40}, {250, 250}) : Centered({-72, 6}, {126, 126});
    // On a small card the picture spans -135 to -9 from the centre and the amount -2 to 138, which
    // keeps both inside the half width of 150.
    const Place amount = chest ? At(anchor::kBottom, {0, 112}, {size.x - 30, 46}) : Centered({68, 6}, {140, 50});
    item.Icon = Shown(Picture(card, {}, picture));
    item.Icon->Owner().Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 4}, .period = 2.6f});
    item.ShopItemAmount = Label(card, {}, amount, kNumber);
    const PriceButtonParts buy =
        PriceButton(card, "Buy", {}, currency, At(anchor::kBottom, {0, 12}, {size.x - 60, 74}), "green");
    item.myButton = buy.button;
    item.PriceIcon = buy.icon;
    item.Price = buy.price;
    buy.button.onClick.Bind(item, &ShopItem::Clicked);
    item.UnavailableBG = Group(card, "Unavailable", Fill(8));
    item.UnavailableBG->SetActive(false);
    // Hidden because the shop keeps it as a template; a card made from it has to be switched on to
    // be seen.
    card.SetActive(false);
    return item;
}

// With `cards` the offer is for trap cards and gets a rarity, a progress bar and an upgrade arrow.
// Without it those fields stay empty, so ShopOffer may use them only for trap cards. The position
// is left at zero here, whereas a locked card takes its place at once.
ShopOffer& OfferCard(Object& parent, Name name, bool cards) {
    Object& card = Panel(parent, name, Surface::Paper, TopLeftCentered({}, kOfferSize));
    card.Add<CanvasGroup>();
    auto& offer = card.Add<ShopOffer>();
    Object& bg = Panel(card, "BG", Surface::Tile, At(anchor::kLeft, {14, 0}, {190, 230}), cards ? kBlue : kGold);
    offer.BG = bg.Get<Image>();
    offer.Icon = Shown(Picture(bg, {}, Sized(170, 170)));
    offer.Info = Label(card, {}, At(anchor::kTopRight, {-16, -14}, {238, 52}), kCaption);
    if (cards) {
        offer.Rarity = Label(card, {}, At(anchor::kTopRight, {-16, -64}, {238, 34}), kNote);
        // For cards the count lies on the picture, as the right side is taken by the rarity and
        // the progress; otherwise it stands there as a heading.
        offer.Amount = Label(bg, {}, AlongBottom(48, 4, 8), kNumber);
        Object& progress = Group(card, "Progress", At(anchor::kBottomRight, {-16, 104}, {238, 40}));
        offer.ProgressGO = progress;
        // The left inset of 36 makes the bar start under the arrow, which is 40 wide.
        const BarParts bar = Bar(progress, "Bar", Fill({36, 0, 0, 0}), kBlue);
        offer.Progress = bar.slider;
        offer.ProgressFillImage = bar.fill;
        offer.ItemCards = bar.text;
        offer.ImgUpgradeArrow = Shown(Picture(progress, "Icons/Upgrade", AlongLeft(40)));
        MirrorWhenReadFromRight(progress);
    } else {
        offer.Amount = Label(card, {}, At(anchor::kRight, {-16, 20}, {238, 60}), kHeading.Colored(kParchment));
    }
    const PriceButtonParts buy =
        PriceButton(card, "Buy", {}, "Icons/Gold", At(anchor::kBottomRight, {-16, 14}, {238, 76}), "green");
    offer.BuyButton = buy.button;
    offer.PriceIcon = buy.icon;
    offer.Price = buy.price;
    buy.button.onClick.Bind(offer, &ShopOffer::Clicked);
    MirrorWhenReadFromRight(card);
    card.SetActive(false);
    return offer;
}

// Gives the centre of the place with this index, counted from 0 along the rows. Index 4 is column
// 1, row 1, so {825, -445}. When reading goes from the right, index 0 moves to the third column,
// at x 1335, and the rows stay as they are.
Vec2 OfferPlace(int index) {
    // Three columns and rows of cards, the first card where reading starts.
    const int across = LocalizationManager::RightToLeft ? 2 - index % 3 : index % 3, down = index / 3;
    const float column = static_cast<float>(across), row = static_cast<float>(down);
    return {kOfferFirstColumn + column * kOfferColumnStep, kOfferFirstRow - row * kOfferRowStep};
}

// The space left of the first column: 315 less half of 460 is 85.
float OfferMargin() { return kOfferFirstColumn - kOfferSize.x / 2; }

// Stands in for an offer at the same place and size. The name counts from 1 while `index` counts
// from 0, so index 0 becomes Locked1. The label's text is left for the caller to set.
void LockedOfferCard(Object& parent, int index) {
    Object& card = Panel(parent, fmt::format("Locked{}", index + 1), Surface::Dark,
                         TopLeftCentered(OfferPlace(index), kOfferSize));
    Picture(card, "Icons/Lock", At(anchor::kLeft, {50, 0}, {120, 120}));
    Label(card, {}, Fill({200, 24, 24, 24}), kHeading.Sized(38));
    MirrorWhenReadFromRight(card);
}

ShopBundle& BundleCard(Object& parent) {
    Object& card = Panel(parent, "BundleCard", Surface::Tile, Fill(), kPurple);
    auto& bundle = card.Add<ShopBundle>();
    bundle.TxtBundleHeader = Label(card, {}, AlongTop(60, 14, 150), kHeading);
    bundle.TxtTime = Countdown(card, At(anchor::kTop, {0, -80}, {250, 52}));

    // Gems and gold share one row layout; the references let each call fill its own three fields
    // of the bundle.
    const auto resource = [&](Name name, float y, Ref<Image>& icon, Ref<LocalizeText>& amount,
                              Ref<LocalizeText>& title) {
        Object& row = Panel(card, name, Surface::Inset, At(anchor::kTopLeft, {22, y}, {360, 108}));
        icon = Shown(Picture(row, {}, At(anchor::kLeft, {6, 0}, {100, 100})));
        amount = Label(row, {}, At(anchor::kTopRight, {-12, -8}, {236, 54}), kNumber.Right());
        title = Label(row, {}, At(anchor::kBottomRight, {-12, 8}, {236, 40}), kNote.Right());
        MirrorWhenReadFromRight(row);
    };
    resource("Gems", -140, bundle.ImgGem, bundle.TxtGem, bundle.TxtGemName);
    resource("Gold", -256, bundle.ImgGold, bundle.TxtGold, bundle.TxtGoldName);

    // As high as the two rows beside it: 108, a gap of 8 and 108 again make 224.
    Object& gift = Panel(card, "Gift", Surface::Paper, At(anchor::kTopRight, {-22, -140}, {214, 224}));
    bundle.ImgGift = Shown(Picture(gift, {}, Centered({0, 20}, {160, 160})));
    bundle.TxtGift = Label(gift, {}, AlongBottom(44, 10, 8), kNote);
    // The whole panel is the button, and the bound key tells OnClickedInfo which explanation is
    // wanted.
    MakeButton(gift).onClick.Bind(bundle, &ShopBundle::OnClickedInfo, std::string{"bundle_gift_info"});

    Object& boost = Panel(card, "Boost", Surface::Inset, At(anchor::kTopLeft, {22, -374}, {596, 56}));
    Picture(boost, "Icons/Card/Boost", At(anchor::kLeft, {8, 0}, {56, 56}));
    Label(boost, "bundle_boost", At(anchor::kLeft, {72, 0}, {330, 50}), kNote.Left());
    bundle.TxtBoostDuration = Label(boost, {}, At(anchor::kRight, {-12, 0}, {180, 50}), kNumber.Right());
    MirrorWhenReadFromRight(boost);
    MakeButton(boost).onClick.Bind(bundle, &ShopBundle::OnClickedInfo, std::string{"bundle_boost_info"});

    bundle.TxtInfo = Label(card, {}, At(anchor::kBottom, {0, 108}, {596, 36}), kCaption.Sized(26));
    bundle.TxtOff = Seal(card, "Off", anchor::kTopLeft, kRed);
    bundle.TxtMultiply = Seal(card, "Value", anchor::kTopRight, kGold);
    // Like the gem packs, a bundle costs no money here: the button says so.
    TextButton(card, "BuyBundle", "shop_get_free", At(anchor::kBottom, {0, 14}, {320, 90}), "green")
        .onClick.Bind(bundle, &ShopBundle::OnClicked);
    bundle.UnavailableBG = Group(card, "Unavailable", Fill());
    bundle.UnavailableBG->SetActive(false);
    MirrorWhenReadFromRight(card);
    return bundle;
}

ShopDiscount& DiscountCard(Object& parent) {
    Object& card = Panel(parent, "DiscountCard", Surface::Tile, Fill(), kBlue);
    auto& discount = card.Add<ShopDiscount>();
    Label(card, "shop_discount", AlongTop(56, 16, 110), kHeading.Sized(40));
    discount.TxtTime = Countdown(card, At(anchor::kTop, {0, -78}, {250, 52}));
    Object& showcase = Panel(card, "Showcase", Surface::Paper, At(anchor::kTop, {0, -142}, {300, 206}));
    discount.ImgItem = Shown(Picture(showcase, {}, Sized(186, 186)));
    discount.TxtItem = Label(card, {}, At(anchor::kBottom, {0, 176}, {380, 50}), kCaption);
    Object& was = Group(card, "OriginalPrice", At(anchor::kBottom, {0, 122}, {220, 50}));
    Picture(was, "Icons/Gem", AlongLeft(46));
    discount.TxtOriginalPrice = Label(was, {}, Fill({52, 0, 0, 0}), kNumber.Colored(kParchment));
    // The price label starts at 52 in a group 220 wide, so its middle lies at 136, 26 right of the
    // group's centre. The strike is shifted by the same 26 to cross the number and not the gem.
    Panel(was, "Strike", Surface::Round, Centered({26, 0}, {150, 6}), kRed).SetLocalEuler({0, 0, -8});
    const PriceButtonParts buy =
        PriceButton(card, "Buy", {}, "Icons/Gem", At(anchor::kBottom, {0, 14}, {300, 90}), "green");
    // Only the text is kept: a discount is always paid in gems, so its icon never changes.
    discount.TxtPrice = buy.price;
    buy.button.onClick.Bind(discount, &ShopDiscount::OnClicked);
    // On the picture's corner, clear of the title and the countdown.
    discount.TxtDiscount = Seal(card, "Off", anchor::kTopRight, kRed, 140);
    MirrorWhenReadFromRight(card);
    return discount;
}

ShopPiggy& PiggyCard(Object& parent) {
    Object& card = Panel(parent, "PiggyCard", Surface::Tile, Sized(500, 570), kElixir);
    auto& piggy = card.Add<ShopPiggy>();
    Object& showcase = Panel(card, "Showcase", Surface::Paper, At(anchor::kTop, {0, -20}, {300, 260}));
    Shown(Picture(showcase, "Icons/Card/piggy", Sized(230, 230)))
        .Owner()
        .Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 5}, .period = 2.2f});
    piggy.PiggyFullSign = Panel(card, "Full", Surface::Round, Around(anchor::kTopRight, {-60, -40}, {150, 64}), kRed);
    Label(*piggy.PiggyFullSign, "piggy_full", Fill(6), kCaption);
    const AmountParts amount = Amount(card, "Icons/Gem", At(anchor::kTop, {0, -290}, {300, 64}), kHeading);
    piggy.TxtAmount = amount.text;
    const BarParts bar = Bar(card, "Slider", At(anchor::kBottom, {0, 190}, {430, 40}), kGem);
    piggy.PiggySlider = bar.slider;
    // The bar's own text is hidden, as PiggySliderText carries the words below it, where there is
    // more room.
    bar.text.Owner().SetActive(false);
    piggy.PiggySliderText = Label(card, {}, At(anchor::kBottom, {0, 120}, {460, 56}), kCaption.Sized(28));
    TextButton(card, "TakeGems", "piggy_take", At(anchor::kBottom, {0, 14}, {320, 90}), "green")
        .onClick.Bind(piggy, &ShopPiggy::OnClicked);
    piggy.UnavailableBG = Group(card, "Unavailable", Fill());
    piggy.UnavailableBG->SetActive(false);
    MirrorWhenReadFromRight(card);
    return piggy;
}

}  // namespace zorvers::shop_layout
