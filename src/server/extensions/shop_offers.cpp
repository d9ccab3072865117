/*
 * Keeps each account's timed offers and its one discount, and sells them. GetOffers is where both
 * are renewed, once their end has passed; BuyOffer and BuyDiscount only look up what was stored in
 * the account then. New entries take their ids from the account's running serial, so a purchase
 * that names a replaced entry finds nothing. Prices are computed on the server at the time of
 * buying, and the client sends only an id.
 */
#include <algorithm>
#include <utility>

#include "rules/formulas.h"
#include "server/extensions/extensions.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

/// The shop has room for six offers; the card offers grow with the league.
constexpr int kMaxCardOffers = 4;

Currency CurrencyOf(const Offer& offer) { return offer.forGems ? Currency::Gem : Currency::Gold; }

// Replaces the whole list, so offers not yet collected are lost, and gives the new ones a common
// end.
void RenewOffers(Call& call) {
    Account& me = call.Me();
    const Economy& economy = call.tables.economy;
    const LeagueRow& league = call.MyLeague();
    // Free gold every day is what lets a player who has lost everything attack again.
    me.offers = {{++me.lastSerial, "Gold", league.bonus}};
    // One roll in three gives gems, the other two a daily chest.
    me.offers.push_back(call.Roll(3) == 0 ? Offer{++me.lastSerial, "Gem", economy.offerGems}
                                          : Offer{++me.lastSerial, "ChestDaily", 1});
    // League 1 offers rarities 1 and 2, and from league 3 on all four slots are tried. A rarity
    // can still be skipped below, so the list may be shorter.
    for (int rarity = 1; rarity <= std::min(kMaxCardOffers, league.number + 1); ++rarity) {
        const auto traps = WantedTraps(call, rarity, league.number);
        if (traps.empty()) continue;
        const int trap = call.PickFrom(traps);
        const auto owned = me.cards.find(trap);
        // A card with no further upgrade row is at its highest level, and more copies of it would
        // be of no use.
        if (owned != me.cards.end() && !call.tables.FindUpgrade(rarity, owned->second.level + 1)) continue;
        // The client presents a single card as a new trap, and several as progress on an owned one.
        const int count = owned == me.cards.end() ? 1 : economy.offerCardCounts[rarity - 1];
        // The last value decides the currency: only the highest rarity is sold for gems.
        me.offers.push_back({++me.lastSerial, RarityName(rarity), count, trap, rarity == kRarities});
    }
    me.offersEnd = call.now + economy.offerSeconds * kSecond;
}

// Gathers every chest of the league, every hero not owned and every trap of the highest rarity not
// owned, then picks one with equal chance. The candidates carry id 0, and only the chosen one uses
// up a serial.
void RenewDiscount(Call& call) {
    Account& me = call.Me();
    const Tables& tables = call.tables;
    const int league = call.MyLeague().number;
    std::vector<Discount> choices;
    for (const ShopRow& item : tables.shop) {
        if (item.type == "Chest" && tables.HasChest(item.info, league)) {
            choices.push_back({0, "Chest", item.id, item.price, item.info});
        }
    }
    for (int hero = 0; hero < std::ssize(tables.heroPrices); ++hero) {
        if (!OwnsHero(me, hero)) choices.push_back({0, "Hero", hero, tables.heroPrices[hero]});
    }
    for (int trap : tables.TrapsOf(kRarities, league)) {
        if (!me.cards.contains(trap))
            choices.push_back({0, "ItemUnlock", trap, tables.cardPrices.back().at(Currency::Gem)});
    }
    // With nothing to choose from, the old discount stays with its end in the past, so IsOnOffer
    // hides it and the next GetOffers tries again.
    if (choices.empty()) return;
    me.discount = choices[call.Roll(choices.size())];
    me.discount.id = ++me.lastSerial;
    me.discount.end = call.now + tables.economy.discountSeconds * kSecond;
}

/// A hero bought at the full price, or a chest of a league since left, is no longer on offer.
bool IsOnOffer(Call& call, const Discount& discount) {
    if (discount.purchased || discount.end <= call.now) return false;
    if (discount.type == "Chest") return call.tables.HasChest(discount.chest, call.MyLeague().number);
    return discount.type != "Hero" || !OwnsHero(call.Me(), discount.subject);
}

Params GetOffers(Call& call) {
    Account& me = call.Me();
    // Both flags are taken before renewing, because renewal moves the ends that they are compared
    // with, and the reply still has to say what is new.
    const bool newOffers = me.offersEnd <= call.now;
    const bool newDiscount = me.discount.end <= call.now;
    if (newOffers) RenewOffers(call);
    if (newDiscount) RenewDiscount(call);
    ParamArray offers;
    for (const Offer& offer : me.offers) {
        offers.push_back({{"id", offer.id},
                          {"type", offer.type},
                          {"end_time", me.offersEnd},
                          {"count", offer.count},
                          {"buy_type", CurrencyName(CurrencyOf(offer))},
                          {"item_id", offer.item},
                          {"collected", std::int64_t{offer.collected}}});
    }
    Params reply{{"new", newOffers}, {"offers", offers}};
    const Discount& discount = me.discount;
    if (!IsOnOffer(call, discount)) return reply;
    const Params item{{"id", discount.id},
                      {"type", discount.type},
                      {"end_time", discount.end},
                      {"discount", call.tables.economy.discountPercent},
                      {"related_id", discount.subject},
                      {"original_price", discount.fullPrice},
                      {"detail", discount.chest},
                      {"purchased", std::int64_t{discount.purchased}}};
    return reply.Put("discount", Params{{"new", newDiscount}, {"item", item}});
}

Params BuyOffer(Call& call) {
    Account& me = call.Me();
    const auto offer = std::ranges::find(me.offers, call.in.Int("offer_id"), &Offer::id);
    Require(offer != me.offers.end() && me.roadIndex >= call.tables.features.shop, "not offered");
    // Marks the offer and tests its old state in one step, so a second request is refused. If the
    // payment below throws, Transact never stores the mark.
    Require(!std::exchange(offer->collected, true), "already_collected");
    if (offer->type == "ChestDaily") return GrantChest(call, offer->type).Put("type", offer->type);
    // Item 0 means that the offer holds no trap: it is free gold or gems, and nothing is charged.
    if (offer->item == 0) {
        Earn(me, offer->type == "Gem" ? Currency::Gem : Currency::Gold, offer->count);
        return {{"type", "Free" + offer->type}, {"count", offer->count}};
    }
    const Currency currency = CurrencyOf(*offer);
    // Rarities count from 1 and the price rows from 0. Five cards of rarity 2 cost five times the
    // entry in row 1.
    const int price = offer->count * call.tables.cardPrices[call.tables.items.at(offer->item).rarity - 1].at(currency);
    Pay(me, currency, price);
    me.cards[offer->item].count += offer->count;
    return {{"type", "Card"},
            {"price", price},
            {"buy_type", CurrencyName(currency)},
            {"item_id", offer->item},
            {"count", offer->count}};
}

Params BuyDiscount(Call& call) {
    Account& me = call.Me();
    Discount& discount = me.discount;
    // The offer is judged anew, since the player may have changed league or gained the hero after
    // GetOffers showed it.
    Require(discount.id == call.in.Int("discount_id") && IsOnOffer(call, discount), "not offered");
    const int price = rules::DiscountedPrice(discount.fullPrice, call.tables.economy.discountPercent);
    Pay(me, Currency::Gem, price);
    // Hides the discount from GetOffers but leaves its end alone, so the next one comes only when
    // this one's time is over.
    discount.purchased = true;
    Params reply{{"type", discount.type}, {"price", price}};
    if (discount.type == "Chest")
        return reply.Merge(GrantChest(call, discount.chest)).Put("chest_type", discount.chest);
    if (discount.type == "Hero") {
        me.heroes.insert(discount.subject);
        return reply.Put("hero_id", discount.subject);
    }
    // What remains is an "ItemUnlock": its trap gets one copy, and the reply reports it as a card.
    ++me.cards[discount.subject].count;
    return reply.Put("type", "Card").Put("item_id", discount.subject);
}

}  // namespace

std::vector<Command> OfferCommands() {
    return {{"GetOffers", GetOffers}, {"BuyOffer", BuyOffer}, {"BuyDiscount", BuyDiscount}};
}

}  // namespace zorvers::server
