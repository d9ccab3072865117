/*
 * Builds the shop dialog: the counters on top, a sideways scroller of framed groups, and the card
 * templates. The builders file what they make in the Shop's fields, Groups indexed by
 * ShopItemGroup and Contents by ShopItemType, and the shop finds its containers there later, as
 * LayOutOffers does for the daily offers. The bundle popup borrows the waiting indicator from the
 * helpers at the end.
 */
#include "shop_social/shop_layout.h"

#include "core/ui/idle_motion.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"

namespace zorvers {

using namespace kit;

namespace {

// Less the body's insets of 100 above and 16 below, 568 is left for the cards.
constexpr float kGroupHeight = 684;
/// Between the daily cards and the sides of their group's body.
constexpr float kOfferEdge = 14;

// The body holds the goods; what must stay apart from them, such as the countdown and the offer
// templates, goes on the root.
struct GroupParts {
    Object& root;
    /// Under the heading.
    Object& body;
};

// Frames a group and files it under its enum value, so a second call with the same value would
// replace the first. The ribbon is 60 narrower than the group but 560 at most: the piggy's group
// of 560 gets 500, the wider ones 560.
GroupParts AddGroup(Shop& shop, ShopItemGroup group, Name name, Name key, float width, Name color) {
    Object& root = Panel(*shop.ShopHolder, name, Surface::Inset, At(anchor::kTopLeft, {}, {width, kGroupHeight}));
    shop.Groups[static_cast<std::size_t>(group)] = root;
    // Low enough that the scroller does not cut off its top.
    Ribbon(root, key, Around(anchor::kTop, {0, -34}, {std::min(width - 60, 560.f), 96}), color);
    Object& body = Group(root, "Body", Fill({16, 16, 100, 16}));
    return {root, body};
}

// Files the empty container under `type`, the index by which it is looked up when cards are put
// in.
Object& AddContent(Shop& shop, Object& parent, ShopItemType type, const Place& place) {
    Object& content = Group(parent, NameOf(type), place);
    shop.Contents[static_cast<std::size_t>(type)] = content;
    return content;
}

/// Cards of one type side by side, the row centred.
Object& AddRow(Shop& shop, Object& parent, ShopItemType type, const Place& place) {
    Object& row = Row(parent, NameOf(type), place, kGap);
    shop.Contents[static_cast<std::size_t>(type)] = row;
    return row;
}

// Only the elixir pill hands its slider to the shop. The bars of gems and gold are set to 1 here
// and not kept, so they stay full whatever the count.
void BuildCounters(Shop& shop, Object& panel) {
    Object& row = Row(panel, "Counters", AlongTop(64, 0, 60), 40);
    const auto pill = [&](Name name, Name sprite, Color fill) -> PillParts {
        const PillParts parts = Pill(row, name, sprite, Sized(330, 60), fill);
        Put(parts.text.Owner(), Fill({62, 24, 0, 0}));
        return parts;
    };
    const PillParts gem = pill("Gem", "Icons/Gem", kGem);
    shop.CurrentGem = gem.text;
    // Widens the right inset from 24 to 64, so that a long number does not run under the plus
    // button.
    Put(gem.text.Owner(), Fill({62, 64, 0, 0}));
    gem.slider.SetValue(1);
    IconButton(gem.root, "GemPlus", "Icons/Plus", At(anchor::kRight, {12, 0}, {66, 68}), "green")
        .onClick.Bind(shop, &Shop::OnClickGemPlus);
    const PillParts gold = pill("Gold", "Icons/Gold", kGold);
    shop.CurrentGold = gold.text;
    gold.slider.SetValue(1);
    const PillParts elixir = pill("Elixir", "Icons/Elixir", kElixir);
    shop.CurrentElixir = elixir.text;
    shop.ElixirSlider = elixir.slider;
}

void BuildDaily(Shop& shop) {
    const GroupParts group = AddGroup(shop, ShopItemGroup::Daily, "Daily", "shop_daily", 1540, "blue");
    shop.OffersTimeLeft = shop_layout::Countdown(group.root, At(anchor::kTopRight, {-28, -24}, {250, 56}));
    // The cards' places leave a wide margin on the left; the container reaches out past the body so that the cards
    // keep the same narrow margin on both sides.
    const float outward = shop_layout::OfferMargin() - kOfferEdge;
    Object& daily = AddContent(shop, group.body, ShopItemType::Daily, Fill({-outward, 0, 0, 0}));
    // Locked cards fill two rows of three. LayOutOffers removes as many as there are offers: with
    // four offers, the last two stay locked.
    for (int i = 0; i < 6; ++i) shop_layout::LockedOfferCard(daily, i);
    // The templates stand on the root, not in `daily`, because LayOutOffers destroys children of
    // that container.
    shop.FreeButton = shop_layout::OfferCard(group.root, "FreeOffer", false).Owner();
    shop.CardButton = shop_layout::OfferCard(group.root, "CardOffer", true).Owner();
}

// All four carry the gem icon; ShopItem::Init hides it on gem packs, whose price reads "free".
void BuildTemplates(Shop& shop, Object& holder) {
    shop.ChestButton = shop_layout::ItemCard(holder, "ChestCard", kBlue, "Icons/Gem").Owner();
    shop.GemButton = shop_layout::ItemCard(holder, "GemCard", kGem, "Icons/Gem").Owner();
    shop.GoldButton = shop_layout::ItemCard(holder, "GoldCard", kGold, "Icons/Gem").Owner();
    shop.ElixirButton = shop_layout::ItemCard(holder, "ElixirCard", kElixir, "Icons/Gem").Owner();
}

void BuildGroups(Shop& shop) {
    const GroupParts special =
        AddGroup(shop, ShopItemGroup::SpecialOffers, "SpecialOffers", "shop_special", 1160, "red");
    Object& specials = Row(special.body, "Specials", Fill(), 30);
    Object& bundle = AddContent(shop, specials, ShopItemType::LeagueBundle, Sized(640, 580));
    shop.LeagueBundle = shop_layout::BundleCard(bundle);
    Object& discount = AddContent(shop, specials, ShopItemType::Discount, Sized(420, 580));
    shop.Discount = shop_layout::DiscountCard(discount);
    discount.SetActive(false);

    BuildDaily(shop);
    const GroupParts chests = AddGroup(shop, ShopItemGroup::Chest, "Chests", "shop_chests", 1140, "purple");
    AddRow(shop, chests.body, ShopItemType::Chest, Fill());

    const GroupParts piggy = AddGroup(shop, ShopItemGroup::Piggy, "Piggy", "piggy", 560, "gold");
    shop.PiggyItem = shop_layout::PiggyCard(piggy.body);

    const GroupParts calendar = AddGroup(shop, ShopItemGroup::Calendar, "Calendar", "shop_calendar", 980, "green");
    shop.CalendarItem = shop_layout::CalendarGroup(calendar.body);

    const GroupParts gems = AddGroup(shop, ShopItemGroup::Gem, "Gems", "shop_gems", 1040, "green");
    Object& gemGrid = Grid(gems.body, "Gem", Fill(), {310, 280}, kGap);
    shop.Contents[static_cast<std::size_t>(ShopItemType::Gem)] = gemGrid;

    const GroupParts resources = AddGroup(shop, ShopItemGroup::Resources, "Resources", "shop_resources", 1040, "gold");
    // Two rows of 280 fit the body's 568 with 8 left between them.
    AddRow(shop, resources.body, ShopItemType::Gold, AlongTop(280));
    AddRow(shop, resources.body, ShopItemType::Elixir, AlongBottom(280));
}

}  // namespace

namespace shop_layout {

// Returns the text alone, for the caller to update. Its left inset of 60 clears the clock, which
// ends at 6 + 50 = 56.
LocalizeText& Countdown(Object& parent, const Place& place) {
    Object& pill = Panel(parent, "Countdown", Surface::Dark, place);
    Picture(pill, "Icons/Clock", At(anchor::kLeft, {6, 0}, {50, 50}));
    return Label(pill, {}, Fill({60, 14, 4, 4}), kCaption);
}

Object& WaitingIndicator(Object& parent) {
    Object& shade = Panel(parent, "ConnectionIndicator", Surface::Dark, Fill());
    Picture(shade, "Icons/Gear", Sized(160, 160)).Owner().Add<IdleMotion>(IdleMotion::Settings{.spin = 240});
    shade.SetActive(false);
    return shade;
}

}  // namespace shop_layout

void BuildShop(Object& screen) {
    const DialogParts frame = Dialog(screen, "Shop", "shop", {1800, 940}, "red");
    auto& shop = frame.Add<Shop>();
    shop.myRect = frame.root;
    frame.close.onClick.Bind(shop, &Shop::Hide);
    BuildCounters(shop, frame.body);

    const ListParts list = Scroller(frame.body, "Groups", Fill({0, 0, 84, 0}), Scrolling::Horizontal);
    // The groups are laid out in reading order, from the strip's right end in Persian and Arabic.
    RunInReadingOrder(list.scroll.Owner());
    MoveWhenReadFromRight(list.content);
    MirrorWhenReadFromRight(list.content);
    shop.Scroller = list.scroll;
    // Must be set before BuildGroups, as AddGroup dereferences ShopHolder to place each group.
    shop.ShopHolder = list.content;
    BuildGroups(shop);

    // Kept out of the scroller's content, so that the templates take no place in the strip.
    Object& templates = Group(frame.panel.Owner(), "Templates");
    BuildTemplates(shop, templates);
    templates.SetActive(false);
    shop.ConnectionIndicator = shop_layout::WaitingIndicator(frame.panel.Owner());
}

}  // namespace zorvers
