#pragma once

#include "core/ui/kit/kit.h"

namespace zorvers {

class ShopBundle;
class ShopCalendar;
class ShopDiscount;
class ShopItem;
class ShopOffer;
class ShopPiggy;

/// The shop, its confirmation, the bundle popup, the hero carousel and the fortune wheel of the castle.
void BuildShopDialogs();

namespace shop_layout {

/// Hidden templates of the cards.
ShopItem& ItemCard(Object& parent, kit::Name name, Color tint, kit::Name currency);
ShopOffer& OfferCard(Object& parent, kit::Name name, bool cards);
/// Where the daily group puts its `index`th card, three to a row, from its top left corner.
Vec2 OfferPlace(int index);
/// How far the first column's cards stand in from the left end of those places.
float OfferMargin();
/// The card that stands in the daily group for an offer of a later league.
void LockedOfferCard(Object& parent, int index);
ShopBundle& BundleCard(Object& parent);
ShopDiscount& DiscountCard(Object& parent);
ShopPiggy& PiggyCard(Object& parent);
ShopCalendar& CalendarGroup(Object& parent);

/// A round mark inside a card's top corner, such as the discount; `down` moves it lower.
LocalizeText& Seal(Object& card, kit::Name name, Vec2 anchorPoint, Color tint, float down = 0);
/// A dark pill with a clock, for countdowns.
LocalizeText& Countdown(Object& parent, const kit::Place& place);
/// A turning mark that tells that a reply is awaited.
Object& WaitingIndicator(Object& parent);

}  // namespace shop_layout

}  // namespace zorvers
