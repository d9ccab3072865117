/*
 * Applies the server's answers about the shop to the player's counters, cards and open dialogs. A
 * purchase must pass Paid before anything is taken, and is then handled by the kind of item that
 * the reply names. Pay and Gain change a counter and report the same amount to analytics, while
 * dialogs are told only if they still exist. Where a handler reads its fields before the first
 * change, a malformed reply throws while the counters are still untouched.
 */
#include "castle/credo.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "net/replies/replies.h"
#include "platform/base/log.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "run/character_manager.h"
#include "shop_social/dialog_cinema.h"
#include "shop_social/dialog_player_select.h"
#include "shop_social/shop.h"

namespace zorvers::replies {

namespace {

constexpr std::string_view kPurchaseFailed = "Error in buying item from shop: ";

// Whatever is neither Gold nor Gem lands on Elixir, so a further currency needs its own case here.
Convertor& CounterOf(PlayerData currency) {
    return currency == PlayerData::Gold  ? UserData::Gold
           : currency == PlayerData::Gem ? UserData::Gem
                                         : UserData::Elixir;
}

// The price is passed as a positive number: 50 takes 50 from the counter and is reported as a sink
// of 50.
void Pay(PlayerData currency, int price, std::string_view itemID) {
    CounterOf(currency).ChangeDelta(-price);
    Analytics::SinkEvent(NameOf(currency), price, ResourceType::Shop, itemID);
}

void Gain(PlayerData currency, int amount, std::string_view itemID) {
    CounterOf(currency).ChangeDelta(amount);
    Analytics::SourceEvent(NameOf(currency), amount, ResourceType::Shop, itemID);
}

void ShowPurchase(ShopItemType type, int count) {
    if (Shop::instance) Shop::instance->InAppShopSuccesful(type, count);
}

// The cards go either to the shop or straight to the user data, never to both from here. The
// source matters only to the shop.
void GiveCards(int itemID, int count, const std::string& source) {
    if (Shop::instance)
        Shop::instance->CardBoughtSuccesful(itemID, count, source);
    else
        UserData::instance->GainCards({{itemID, 1, count}});
}

void BuyChest(const Params& reply) {
    const std::string& name = reply.String("chest_type");
    // The content is read before the payment, so that a chest that cannot be read throws before
    // any gems are taken.
    const chestContentClass content = Service::InitializeChestDialog(reply);
    Pay(PlayerData::Gem, reply.Int("price"), name);
    const ChestType type = EnumNamed(name, ChestType::None);
    // Relies on the four shop chests standing next to each other in ChestType. A name that the
    // enum does not know has become None and falls outside.
    const bool isShopChest = type >= ChestType::ChestShop1 && type <= ChestType::ChestShop4;
    // The dialog is shown before FillChestOpening hands it the content. Without a dialog, the same
    // call credits the content directly.
    if (DialogOpenChest::instance) DialogOpenChest::Show(NameOf(isShopChest ? type : ChestType::None));
    FillChestOpening(content);
}

void OnShopItemsList(Service&, const Params& reply) {
    Database::instance->SetServerClock(reply.Long("clock"));
    // All rows are read before the shop sees any, so one bad row leaves its list as it was.
    const auto items = ReadAll(reply.Array("List"), shopItemClass::Read);
    if (Shop::instance) Shop::instance->OnShopItemsRecieved(items);
}

void OnGetOffers(Service&, const Params& reply) {
    const bool offersAreNew = reply.Bool("new");
    const auto offers = ReadAll(reply.Array("offers"), shopOfferClass::Read);
    // Stays empty, with discountIsNew false, when the reply has no discount; the shop is told of
    // that too.
    std::optional<shopDiscountClass> discount;
    bool discountIsNew = false;
    if (reply.Has("discount")) {
        discountIsNew = reply.Object("discount").Bool("new");
        const Params& item = reply.Object("discount").Object("item");
        discount.emplace(item.Int("id"), item.String("type"), item.Long("end_time"), item.Int("discount"),
                         item.Int("related_id"), item.Int("original_price"), item.String("detail"),
                         item.Long("purchased"));
    }
    if (Shop::instance) Shop::instance->OnShopOffersRecieved(offers, offersAreNew, discount, discountIsNew);
}

void OnBuyOffer(Service& service, const Params& reply) {
    // Has to be caught before Paid, which knows only the lack of gems and would treat this as an
    // unexpected error and load the castle.
    if (ReadError(service, reply) == "not enough Gold") return Notice("no_gold", "sorry", "Gold");
    if (!Paid(service, reply, kPurchaseFailed)) return;
    const std::string& type = reply.String("type");
    if (type == "ChestDaily") {
        // No price is taken for this chest; its content is only handed on.
        FillChestOpening(Service::InitializeChestDialog(reply));
    } else if (type == "Card") {
        // Read ahead of Pay, so that a missing id or count cannot leave the player charged without
        // a card.
        const int itemID = reply.Int("item_id"), count = reply.Int("count");
        // Anything other than "Gold" is charged in gems.
        Pay(reply.String("buy_type") == "Gold" ? PlayerData::Gold : PlayerData::Gem, reply.Int("price"), "Offer");
        GiveCards(itemID, count, "Offer");
    } else if (type == "FreeGold" || type == "FreeGem") {
        Gain(type == "FreeGold" ? PlayerData::Gold : PlayerData::Gem, reply.Int("count"), "DailyOffer");
    }
}

void BuyHero(const Service& service, const Params& reply) {
    const int number = reply.Int("hero_id");
    // The number must be checked before the cast, as it also picks the model and the hero to
    // unlock. Paid has let only "none" through, so for number 99 the log would end in "unknown
    // hero 99, error: none", and no notice is queued for the castle.
    if (number < 0 || number >= static_cast<int>(Hero::Count))
        return FallBackToCastle(service, fmt::format("Bought the unknown hero {}, error: ", number));
    const auto hero = static_cast<Hero>(number);
    Pay(PlayerData::Gem, reply.Int("price"), "Hero");
    Analytics::DesingEvent("Shop:Discount:Completed:Hero");
    // The unlock depends on no dialog, so the hero is the player's even if the room has been left
    // meanwhile.
    UserData::instance->UnlockHero(number);
    // Both are needed: one shows the reward, the other supplies the hero's model.
    if (DialogShowReward::instance && DialogPlayerSelect::instance)
        DialogShowReward::Show(hero, DialogPlayerSelect::GetHeroModel(number), RewardSource::PlayerRoom);
    if (CharacterManager::instance) CharacterManager::instance->SetHeroModel(hero);
    ShowPurchase(ShopItemType::Discount, 0);
}

void OnBuyDiscount(Service& service, const Params& reply) {
    if (!Paid(service, reply, kPurchaseFailed)) return;
    const std::string& type = reply.String("type");
    if (type == "Chest") {
        BuyChest(reply);
        Analytics::DesingEvent("Shop:Discount:Completed:Chest");
        ShowPurchase(ShopItemType::Discount, 0);
    } else if (type == "Card") {
        const int itemID = reply.Int("item_id");
        Pay(PlayerData::Gem, reply.Int("price"), "ItemUnlock");
        Analytics::DesingEvent("Shop:Discount:Completed:ItemUnlock");
        // A discounted card comes as a single one, whereas an offer names its count.
        GiveCards(itemID, 1, "Discount");
    } else if (type == "Hero") {
        BuyHero(service, reply);
    }
}

// The shop is told while the counter still holds the old sum, as in ReceiveBundle. Unlike Gain,
// this sends no source event to analytics.
void ReceiveGems(int gems) {
    ShowPurchase(ShopItemType::Gem, gems);
    UserData::Gem.ChangeDelta(gems);
}

void ReceiveBundle(const Params& reply) {
    // All three are read before anything is given, so a bundle is not handed out by halves. An
    // item_id of -1 means that it holds no card.
    const int gems = reply.Int("Gem"), gold = reply.Int("Gold"), itemID = reply.Int("item_id");
    if (itemID != -1) UserData::instance->GainCards({{itemID, 1, 1}});
    // The reveal counts up from what the player had.
    if (Shop::instance) Shop::instance->InAppShopSuccesful(ShopItemType::LeagueBundle, gems, gold, itemID);
    UserData::Gem.ChangeDelta(gems);
    UserData::Gold.ChangeDelta(gold);
    // The bundle's key boost runs on the server from the purchase on; the key maker shows it and doubles the rate now.
    if (reply.Has("boost_end") && reply.Has("clock")) {
        // The clock must be set first, because the remaining time is measured from it. A boost
        // that ends 3600 seconds after the reply's clock gives 3600; one already over gives zero
        // or less and is not started.
        Database::instance->SetServerClock(reply.Long("clock"));
        const int remaining =
            SecondsBetween(Database::instance->ServerClock, Convertor::LongToDateTime(reply.Long("boost_end")));
        if (remaining > 0 && Credo::instance) Credo::instance->BoostIsAvailable(remaining);
    }
}

void ReceiveCalendar(const Params& reply) {
    // The calendar is read before the gems are added, so a broken row throws before the counter
    // has changed.
    const Params& row = reply.Object("userCalendar");
    const userCalendarClass calendar{row.Int("id"), row.Int("shop_id"), row.Int("daily_gem"), row.String("meta"),
                                     row.Long("created")};
    ReceiveGems(reply.Int("amount"));
    if (Shop::instance) Shop::instance->OnHasActiveCalendar(calendar);
}

void OnBuyFromShop(Service& service, const Params& reply) {
    if (!Paid(service, reply, kPurchaseFailed)) return;
    const int shopID = reply.Int("shop_id");
    const std::optional<ShopItemType> type = EnumNamed<ShopItemType>(reply.String("type"));
    // An unknown type ends here, before any counter is touched.
    if (!type) return;

    const std::string completed = fmt::format("Shop:{}:Completed:{}", NameOf(*type), shopID);
    // Trades gems for another resource. With shop_id 7, price 20 and amount 1000, it takes 20 gems
    // under "ShopID_7", shows the purchase and then adds 1000. The amount is read by the caller
    // before this runs, so a reply without it throws before the gems go.
    const auto buyWithGems = [&](PlayerData resource, int amount) {
        const std::string itemID = fmt::format("ShopID_{}", shopID);
        Pay(PlayerData::Gem, reply.Int("price"), itemID);
        Analytics::DesingEvent(completed);
        ShowPurchase(*type, amount);
        Gain(resource, amount, itemID);
    };
    switch (*type) {
        case ShopItemType::Chest:
            BuyChest(reply);
            Analytics::DesingEvent(completed);
            ShowPurchase(ShopItemType::Chest, 0);
            break;
        case ShopItemType::Gold: buyWithGems(PlayerData::Gold, reply.Int("amount")); break;
        // Elixir comes in its own field, not in "amount".
        case ShopItemType::Elixir: buyWithGems(PlayerData::Elixir, reply.Int("elixir")); break;
        case ShopItemType::Gem: ReceiveGems(reply.Int("amount")); break;
        case ShopItemType::Piggy:
            ReceiveGems(reply.Int("amount"));
            // The gems come from the reply's amount, so resetting the piggy afterwards does not
            // affect them.
            UserData::ResetPiggy();
            break;
        case ShopItemType::Calendar: ReceiveCalendar(reply); break;
        case ShopItemType::LeagueBundle: ReceiveBundle(reply); break;
        // Discount, for one, ends here: it has its own reply in OnBuyDiscount.
        default: break;
    }
    Log::Info("Purchase compeleted!");
}

// Changes no counter; on failure, Paid has already opened the gem shop or gone back to the castle.
void OnPayGem(Service& service, const Params& reply) {
    if (Paid(service, reply, "Error in paying with gem: ")) Log::Info("Paid with gem successfully!");
}

void OnCollectCalendar(Service& service, const Params& reply) {
    // Caught before Accepted, which would send the player to the castle for merely asking twice.
    if (ReadError(service, reply) == "already_collected") return Notice("already_collected", "sorry", "Gem");
    if (!Accepted(service, reply, "Error in collecting calendar intrest: ")) return;
    const int gems = reply.Int("Gem");
    Analytics::DesingEvent("Shop:Calendar:Collected");
    ShowPurchase(ShopItemType::Gem, gems);
    if (Shop::instance) Shop::instance->OnCalendarIntrestCollected();
    Gain(PlayerData::Gem, gems, "CalendarCollect");
}

void OnCalendarEnded(Service&, const Params&) {
    if (Shop::instance) Shop::instance->OnCalendarEnded();
    Log::Info("Calendar ended!");
}

void OnBundleExpired(Service&, const Params&) { Log::Info("Bundle expired!"); }

void OnCinemaReward(Service& service, const Params& reply) {
    // A reply without an error field counts as a success here, so Accepted is asked only when
    // there is one.
    if (reply.Has("error") && !Accepted(service, reply, "Error in getting cinema reward: ")) return;
    const int prize = reply.Int("prize");
    if (DialogCinema::instance) DialogCinema::SetPrizeIndex(prize);
}

void OnDoubleGold(Service&, const Params&) { Log::Info("Doubled!"); }

}  // namespace

// A lack of gems keeps the player in the scene; every other error but "none" goes through Accepted
// to the castle. The caller must stop on false, whether or not a shop was there to open.
bool Paid(Service& service, const Params& reply, std::string_view logPrefix) {
    if (ReadError(service, reply) != "not enough Gem") return Accepted(service, reply, logPrefix);
    if (Shop::instance) Shop::Show(ShopItemGroup::Gem);
    return false;
}

Table ShopReplies() {
    return {
        {"ShopItemsList", OnShopItemsList},     {"GetOffers", OnGetOffers},         {"BuyOffer", OnBuyOffer},
        {"BuyDiscount", OnBuyDiscount},         {"BuyFromShop", OnBuyFromShop},     {"PayGem", OnPayGem},
        {"CollectCalendar", OnCollectCalendar}, {"CalendarEnded", OnCalendarEnded}, {"BundleExpired", OnBundleExpired},
        {"CinemaReward", OnCinemaReward},       {"DoubleGold", OnDoubleGold},
    };
}

}  // namespace zorvers::replies
