/*
 * Answers the shop requests of a player in the game: listing the goods, buying them, and
 * collecting from a calendar. Buy looks up the requested id and hands the row to one helper per
 * kind of goods, which checks, charges and grants, and whose reply is merged into Buy's own. The
 * handlers change the account that the call holds and throw through Require when a condition
 * fails, so checks come before grants. The commands from OfferCommands join the same extension.
 */
#include <algorithm>
#include <utility>

#include "rules/formulas.h"
#include "server/extensions/extensions.h"
#include "server/records.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

Params GetItems(Call& call) { return {{"clock", call.SendClock()}, {"List", call.tables.shopList}}; }

// Clearing the account's bundle is what limits it to one purchase; the id must match the bundle
// now offered to this account, and its time must not have run out.
Params BuyBundle(Call& call, const BundleRow& bundle) {
    Account& me = call.Me();
    Require(me.bundle == bundle.id && me.bundleEnd > call.now, "not offered");
    me.bundle = 0;
    Earn(me, Currency::Gem, bundle.gems);
    Earn(me, Currency::Gold, bundle.gold);
    const int gift = call.PickFrom(WantedTraps(call, bundle.giftRarity, bundle.league));
    ++me.cards[gift].count;
    // A boost that has run out restarts from now, while a running one is lengthened: with 50
    // seconds left, a bundle of 100 seconds leaves 150.
    if (me.boostEnd < call.now) me.boostStart = me.boostEnd = call.now;
    me.boostEnd += bundle.boostSeconds * kSecond;
    // The key maker doubles the client's count from the reply on.
    ShownRoom& keys = call.session.keys;
    if (keys.boostedUntil < call.now) keys.boostedFrom = call.now;
    keys.boostedUntil = me.boostEnd;
    // The boost runs from now, and the game shows it at once, not only from the next castle on.
    return {{"type", "LeagueBundle"},  {"price", 0},      {"Gem", bundle.gems},
            {"Gold", bundle.gold},     {"item_id", gift}, {"clock", call.SendClock()},
            {"boost_end", me.boostEnd}};
}

// The price is worked out from the elixir that is really added, not taken from the row, so a
// nearly full storage costs less than the whole amount.
Params BuyElixir(Call& call, const ShopRow& item) {
    Account& me = call.Me();
    const int elixir = rules::ElixirToFill(item.amount, call.MyLevel().elixirCapacity, me.elixir);
    Require(elixir > 0, "storage is full");
    const int price = rules::ElixirPrice(elixir, call.tables.economy.gemsPerElixir);
    Pay(me, Currency::Gem, price);
    EarnElixir(me, call.tables, elixir);
    return {{"price", price}, {"elixir", elixir}};
}

Params BuyChest(Call& call, const ShopRow& item) {
    Require(call.tables.HasChest(item.info, call.MyLeague().number), "lower_league");
    Pay(call.Me(), Currency::Gem, item.price);
    return GrantChest(call, item.info).Put("chest_type", item.info);
}

Params BuyGold(Call& call, const ShopRow& item) {
    Pay(call.Me(), Currency::Gem, item.price);
    Earn(call.Me(), Currency::Gold, item.amount);
    return {{"amount", item.amount}};
}

/// The game has no billing, so what a store would sell for money is simply granted.
Params GrantGems(Call& call, int gems) {
    Earn(call.Me(), Currency::Gem, gems);
    return {{"amount", gems}};
}

Params BuyCalendar(Call& call, const ShopRow& item) {
    Account& me = call.Me();
    Require(me.calendar.id == 0, "already_has");
    // The parentheses give the vector one zero for each day, so 30 days make thirty uncollected
    // entries; braces would make a single entry holding 30.
    me.calendar = {++me.lastSerial, item.id, item.firstGems, item.dailyGems, std::vector<int>(item.days), call.now};
    return GrantGems(call, item.firstGems).Put("userCalendar", CalendarRecord(me.calendar));
}

// Types without a branch of their own are granted as gems. A "Piggy" pays out what the account has
// saved and empties it in the same step, so the savings can't be granted twice.
Params BuyItem(Call& call, const ShopRow& item) {
    Require(call.Me().roadIndex >= call.tables.features.shop, "not_active");
    if (item.type == "Chest") return BuyChest(call, item);
    if (item.type == "Gold") return BuyGold(call, item);
    if (item.type == "Elixir") return BuyElixir(call, item);
    if (item.type == "Calendar") return BuyCalendar(call, item);
    return GrantGems(call, item.type == "Piggy" ? std::exchange(call.Me().piggyGems, 0) : item.amount);
}

Params Buy(Call& call) {
    const int id = call.in.Int("shop_id");
    const Tables& tables = call.tables;
    // Bundles are searched first, so an id found in both tables is sold as a bundle.
    if (const auto bundle = std::ranges::find(tables.bundles, id, &BundleRow::id); bundle != tables.bundles.end()) {
        return BuyBundle(call, *bundle).Put("shop_id", id);
    }
    const auto item = std::ranges::find(tables.shop, id, &ShopRow::id);
    Require(item != tables.shop.end(), "unknown item");
    return Params{{"shop_id", id}, {"type", item->type}, {"price", item->price}}.Merge(BuyItem(call, *item));
}

// The id is compared so that a late message about an earlier bundle doesn't remove the one offered
// since.
Params BundleExpired(Call& call) {
    if (call.Me().bundle == call.in.Int("bundle_id")) call.Me().bundle = 0;
    return {};
}

Params PayGem(Call& call) {
    const int gold = call.in.Int("amount");
    // The client chooses the amount, so it is bounded here before the gem price is computed from
    // it.
    Require(call.in.String("type") == "Gold" && gold >= 1 && gold <= rules::kMaxGold, "not valid");
    Pay(call.Me(), Currency::Gem, rules::GemsForGold(gold));
    Earn(call.Me(), Currency::Gold, gold);
    return {};
}

Params BuyKeys(Call& call) {
    Account& me = call.Me();
    const AttackSettings& attack = call.tables.attack;
    Require(me.keys < attack.keysCapacity, "keys full");
    // The price is that of a full set, however many keys are left, and the purchase sets the count
    // to the capacity instead of adding to it.
    const int price = rules::KeySetPrice(attack.keysCapacity, attack.keyPrice);
    Pay(me, Currency::Gem, price);
    me.keys = attack.keysCapacity;
    me.forgedKeys = 0;
    return {{"price", price}, {"amount", me.keys}};
}

Params CollectCalendar(Call& call) {
    Calendar& calendar = call.Me().calendar;
    const int day = call.in.Int("index");
    // The bounds on the day must hold before the next check uses it as an index.
    Require(calendar.id == call.in.Int("user_calendar_id") && day >= 0 && day < std::ssize(calendar.days), "not valid");
    Require(calendar.days[day] == 0, "already_collected");
    // Days turn at the client's midnight, wherever that is, so day 0 lies somewhere in the first 48 hours.
    const Time age = call.now - calendar.created;
    // With an hour's slack at both ends, day 0 can be collected until 49 hours after the purchase,
    // and day 2 from 47 to 97 hours after it.
    Require(age >= day * kDay - kHour && age < (day + 2) * kDay + kHour, "not today");
    calendar.days[day] = 1;
    Earn(call.Me(), Currency::Gem, calendar.dailyGems);
    return {{"Gem", calendar.dailyGems}};
}

Params CalendarEnded(Call& call) {
    Calendar& calendar = call.Me().calendar;
    // The client says when its calendar is finished, but is believed only from an hour before the
    // last day ends: after 29 days and 23 hours for 30 days. Resetting the calendar lets
    // BuyCalendar sell another.
    const bool over = call.now - calendar.created >= std::ssize(calendar.days) * kDay - kHour;
    if (over && calendar.id == call.in.Int("calendar_id")) calendar = {};
    return {};
}

}  // namespace

Extension ShopExtension() {
    // The third value of a command names its reply; where it is left out, Game::Dispatch answers
    // under the command's own name.
    Extension extension{"Shop",
                        Zone::Game,
                        "CMD",
                        {{"GetItems", GetItems, "ShopItemsList"},
                         {"Buy", Buy, "BuyFromShop"},
                         {"BundleExpired", BundleExpired},
                         {"PayGem", PayGem},
                         {"BuyKeys", BuyKeys},
                         {"CollectCalendar", CollectCalendar},
                         {"CalendarEnded", CalendarEnded}}};
    std::ranges::move(OfferCommands(), std::back_inserter(extension.commands));
    return extension;
}

}  // namespace zorvers::server
