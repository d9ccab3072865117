/*
 * Checks that each gain and price the server reports is what it books, from single levels and
 * raids to the shop, chests and the cup road. Tests keep a ledger of expected holdings, often
 * called mine, update it from replies, table rows and the shared rules, and compare it with a
 * fresh Fetch. The ledger has to be updated in step with the requests, since some prices depend on
 * the cups held at that moment. Time moves only where a test advances the clock or plays a level,
 * which lets rooms, quests and seasons be checked against exact amounts.
 */
#include "rules/formulas.h"
#include "server/json.h"
#include "server/player.h"

namespace zorvers::server {
namespace {

using Economy = ServerTest;

// The id of an opponent that can be raided many times in a row, without the shield that a player's
// land gets after a raid.
constexpr int kBot = 500;

// Plays one level from view to finish and returns the reply to the finish, which holds the pay.
// The barrel requests go through Ask without a check, so a caller may pass repeated or impossible
// indices and judge them by the total.
Params PlayLevel(Player& player, int level, std::initializer_list<int> barrels, bool reachedBank) {
    player.Act("GetSingleLevel", {{"landCode", level}});
    player.Act("AttackSingleLevel", {{"land_id", level}});
    for (int barrel : barrels) player.Ask("AttackAction", "CollectElixirBarrel", {{"barrel_idx", barrel}});
    Player::passTime(15s);
    return player.Act("FinishAttack", {{"reached_bank", reachedBank}});
}

// Takes every barrel and the bank. The number of barrels is read from the land's path, which is
// JSON inside a string, so it follows the land and is not fixed here.
Params WinAgainstBot(Player& player) {
    const Params view = player.Attack(kBot);
    const auto barrels = ParseJson(view.Object("otherLandData").String("path")).Strings("xPos").size();
    for (std::size_t i = 0; i < barrels; ++i) {
        player.Ask("AttackAction", "CollectElixirBarrel", {{"barrel_idx", static_cast<int>(i)}});
    }
    return player.Finish(true);
}

// Goes through the opening steps of a new account in their order, where each step unlocks or pays
// for a later one.
TEST_F(Economy, TheTutorialCanBePlayedThrough) {
    Player player(Port(), server->CreateAccount());
    Holdings mine = player.Fetch();
    // In the ledger a card entry holds the level first and the spare cards second, so an upgrade
    // raises one and lowers the other.
    const auto upgrade = [&](int trap, int cards, int gold) {
        player.Do("UnlockChest", "UpgradeCard", {{"item_id", trap}});
        mine.gold -= gold;
        ++mine.cards[trap].first;
        mine.cards[trap].second -= cards;
    };
    const auto xp = [&] { return player.Castle().Object("userData").Int("xp"); };

    // Level 2 opens only after level 1 is won, which the next line does.
    EXPECT_EQ(player.ErrorOf("AttackAction", "AttackSingleLevel", {{"land_id", 2}}), "locked");
    mine.AddResult(PlayLevel(player, 1, {0}, true));
    // A new account may not place item 101; the win just above has unlocked it. The 50 gold below
    // is its price.
    EXPECT_TRUE(player.Save({{"Insert", "-7", "101", "90", "21"}}).Bool("modified"));
    mine.gold -= 50;
    EXPECT_EQ(player.Validate().String("error"), "none");
    // Three taps bring 10 gold in all, not 10 each.
    for (int tap = 0; tap < 3; ++tap) player.Ask("AttackAction", "CollectDeadBodyTut");
    mine.gold += 10;
    mine.AddResult(PlayLevel(player, 2, {}, true));
    upgrade(101, 2, 20);
    upgrade(101, 4, 50);
    // After two upgrades the experience is still below the limit of level 1, so the third upgrade
    // further down is the one that brings the level-up.
    EXPECT_LT(xp(), player.TableRow("playerLevels", "level", 1).Int("xp"));

    // The room still shows what it held before the level-up made it larger.
    server->AdvanceClock(10min);
    upgrade(102, 2, 20);
    server->AdvanceClock(10min);
    player.Do("Collect", "CollectRoomResources", {{"room_kind", "ElixirMine"}, {"room_key", 4}});
    // Twenty minutes have passed, but the payment stops at the largest amount the mine could hold
    // at level 1, because it has not been collected since before the level-up.
    mine.elixir += player.TableRow("playerLevels", "level", 1).Int("elixir_max_production");
    // The experience lands exactly on the limit of level 1, which confirms that the last upgrade
    // crossed it.
    EXPECT_EQ(xp(), player.TableRow("playerLevels", "level", 1).Int("xp"));

    const Params crate = player.Act("GetSingleLevel", {{"landCode", 3}}).Array("otherUserUnlocks").at(0);
    const Params& row = player.TableRow("items", "id", crate.Int("item_id"));
    // The growth list ends with the value for the level asked, so its last entry is the damage at
    // the crate's level.
    EXPECT_EQ(rules::GrowthByLevel(row.Int("damage"), row.Double("damage_growth"), crate.Int("level")).back(), 110);
    mine.AddResult(PlayLevel(player, 3, {}, true));
    EXPECT_TRUE(player.Act("CollectRoadReward").Has("bundle_id"));
    // The name mixes Persian letters, a space and a digit, so the server has to accept more than
    // plain ASCII.
    player.Do("PlayerData", "SetNameHero", {{"name", "نازنین 2"}, {"hero_index", 1}});
    // The ledger was not touched for the road reward or the name: the reward only names a bundle,
    // and this first naming is free.
    EXPECT_EQ(player.Fetch(), mine);
    EXPECT_EQ(player.ErrorOf("AttackAction", "CollectRoadReward"), "not reached");
    player.Act("GetSingleLevelInfo", {{"landCode", 99}});
    player.Attack(kBot);
}

// The game tells what its mine showed, which may lag behind our count by the time the castle's reply took.
TEST_F(Economy, TheMinePaysWhatItShowedButNeverMoreThanItMade) {
    Player player(Port(), Veteran());
    // Gives -1 when the castle lists no mine, which the check for more than 3 below then catches.
    const auto made = [](const Params& castle) {
        for (const Params& room : castle.Array("userRoomActions"))
            if (room.String("room_kind") == "ElixirMine") return room.Int("remaining_amount");
        return -1;
    };
    // Below zero pays nothing, 3 pays 3, and 100000 pays only what the mine holds.
    for (const int asked : {-5, 3, 100000}) {
        server->AdvanceClock(10min);
        const int before = player.Fetch().elixir, held = made(player.Castle());
        // With more than 3 in the mine, the middle case is paid as asked and is not cut down to
        // the contents.
        ASSERT_GT(held, 3);
        const int paid = std::clamp(asked, 0, held);
        const Params reply = player.Do("Collect", "CollectRoomResources",
                                       {{"room_kind", "ElixirMine"}, {"room_key", 1}, {"amount", asked}});
        EXPECT_EQ(reply.Int("elixir"), paid) << asked;
        EXPECT_EQ(player.Fetch().elixir, before + paid) << asked;
    }
}

// Three tries at one level show that what was collected is remembered between them, even when a
// try fails.
TEST_F(Economy, ASingleLevelPaysEachBarrelAndItsBankOnce) {
    Player player(Port(), server->CreateAccount());
    const Params level = player.Act("GetSingleLevel", {{"landCode", 1}});
    const auto barrels = ParseJson(level.Object("otherLandData").String("path")).Strings("xPos").size();
    ASSERT_GE(barrels, 6u);
    // Whole-number division, so a remainder of the path's elixir is not spread over the barrels.
    const int barrel = level.Int("path_elixir") / static_cast<int>(barrels);

    // Barrel 0 comes twice, and 77 and -1 do not exist, so five requests pay for two barrels. They
    // are paid although the bank was not reached.
    const Params failed = PlayLevel(player, 1, {0, 0, 1, 77, -1}, false);
    EXPECT_EQ(failed.Int("elixir"), 2 * barrel);
    EXPECT_EQ(failed.Int("attacker_cup") + failed.Int("bonus"), 0);
    // Barrel 1 was paid in the failed try, so only barrel 2 and the bank are new.
    EXPECT_EQ(PlayLevel(player, 1, {1, 2}, true).Int("elixir"), barrel + level.Int("bank_elixir"));
    // Barrel 2 and the bank are already paid, which leaves barrel 5 alone.
    const Params again = PlayLevel(player, 1, {2, 5}, true);
    EXPECT_TRUE(again.Bool("already_passed"));
    EXPECT_EQ(again.Int("elixir"), barrel);
    EXPECT_EQ(again.Int("attacker_cup") + again.Int("bonus"), 0);
    // The bank's share is what is left when the barrels' shares are taken from the whole.
    const int bankPercent = static_cast<int>(std::lround(100 - level.Float("barrel_percent") * barrels));
    // Barrels 0, 1, 2 and 5 are taken over the three tries. The level has at least six barrels, as
    // asserted above, and any further ones are filled in as 0.
    std::string marks = "1,1,1,0,0,1";
    for (std::size_t rest = 6; rest < barrels; ++rest) marks += ",0";
    // The percentage counts four barrels, the sum over all tries and not just the last one.
    EXPECT_EQ(again.String("single_check_point"),
              fmt::format(R"({{"reached_bank":true,"percent":{},"barrels":[{}]}})",
                          rules::AttackPercent(bankPercent, level.Float("barrel_percent"), 4), marks));
}

// Books the cost of one raid step by step: entrance, guide, retry, lost cups and the health bought
// afterwards.
TEST_F(Economy, AnAttackChargesWhatTheClientTakes) {
    Player player(Port(), Veteran());
    Holdings mine = player.Fetch();
    const Params& league = player.login.Array("leagues").at(0);
    const Params view = player.Attack(kBot);
    mine.gold -= league.Int("skip_map") + league.Int("entrance");
    const auto retry = [&](int count, bool guide) {
        player.Act("RetryAttack", {{"retryCount", count}, {"action_id", view.Int("actionID")}, {"guide", guide}});
    };
    player.Die();
    // A dead player cannot claim the bank, and the refusal leaves the raid open, so the retry
    // below still works.
    EXPECT_EQ(player.ErrorOf("AttackAction", "FinishAttack", {{"reached_bank", true}}), "attacker is dead");
    // The first retry with a guide costs gems only; no gold is booked for it.
    retry(1, true);
    mine.gems -= league.Int("guide_price");
    player.Die();
    // The count sent is nonsense on purpose. The price follows the server's own count, in which
    // this is retry 2.
    retry(-3, false);
    mine.gold -=
        rules::RetryGold(player.login.Object("attackParameters").Float("retryBase"), 2, league.Int("entrance"));
    const Params death = player.Die();
    const Params result = player.Finish(false);
    EXPECT_LT(result.Int("attacker_cup"), 0);
    // The cups announced at the last death are the same as those booked at the finish.
    EXPECT_EQ(result.Int("attacker_cup"), death.Int("attacker_cups"));
    mine.AddResult(result);
    EXPECT_EQ(player.ErrorOf("AttackAction", "FinishAttack", {{"reached_bank", true}}), "no attack");

    const Params health = player.Do("PlayerData", "ExchangeHealth", {{"req_count", 2}});
    mine.elixir -= health.Int("elixir_cost");
    // A unit of health restores a fifth of the capacity at one elixir per point, so two units cost
    // two fifths of it.
    EXPECT_EQ(health.Int("elixir_cost"), 2 * (player.TableRow("playerLevels", "level", 5).Int("health_capacity") / 5));
    EXPECT_NE(player.ErrorOf("PlayerData", "ExchangeHealth", {{"req_count", 1000000}}), "none");
    EXPECT_EQ(player.Fetch(), mine);
    // Three deaths from the same cause appear as a single entry.
    EXPECT_THAT(player.Do("Statistics", "Profile").Ints("death_causes"), testing::ElementsAre(101));
}

// Health is bought in steps, but never above the capacity: the last step fills what is missing, at its share of the
// price.
TEST_F(Economy, HealthIsRefilledUpToItsCapacityAndTheLastStepCostsItsShare) {
    Player player(Port(), Veteran());
    const Params& level = player.TableRow("playerLevels", "level", 5);
    const int capacity = level.Int("health_capacity"), step = capacity / 5;
    player.Attack(kBot);
    player.Die();
    player.Finish(false);
    Params reply = player.Do("PlayerData", "ExchangeHealth", {{"req_count", 1}});
    // The first step serves as the full price, so the death before it has to leave at least one
    // whole step missing.
    const int fullCost = reply.Int("elixir_cost");
    int health = reply.Int("health"), steps = 1;
    // Stops after a few rounds even if health never reaches the capacity, so a failure cannot hang
    // the test.
    while (health < capacity && steps++ < 10) {
        reply = player.Do("PlayerData", "ExchangeHealth", {{"req_count", 1}});
        const int gained = reply.Int("health") - health;
        health = reply.Int("health");
        EXPECT_LE(health, capacity);
        // The share is rounded up. With a step of 100 health at 50 elixir, a last step of 33 costs
        // (1650 + 99) / 100, which is 17 and not 16.
        EXPECT_EQ(reply.Int("elixir_cost"), (fullCost * gained + step - 1) / step) << gained << " health";
    }
    EXPECT_EQ(health, capacity);
    EXPECT_EQ(player.ErrorOf("PlayerData", "ExchangeHealth", {{"req_count", 1}}), "health is full");
}

// Wins until the stars are full and no key is left, then checks how keys, daily quests and two gem
// items are paid.
TEST_F(Economy, AFullStarRowBringsAChestOrWaitsForAKey) {
    Player player(Port(), Veteran());
    Holdings mine = player.Fetch();
    std::string chest;
    for (int attack = 0; attack < 10; ++attack) {
        // Chosen before the raid, because its result may lift the cups past 400 and so change the
        // entrance price of the next one.
        const Params& league = player.login.Array("leagues").at(mine.cups < 400 ? 0 : 1);
        mine.gold -= league.Int("skip_map") + league.Int("entrance");
        const Params result = WinAgainstBot(player);
        mine.AddResult(result);
        chest = result.String("chest");
    }
    EXPECT_EQ(chest, "no_keys");
    // Ten wins bring more elixir than the level can store, so the expected amount is the capacity
    // and not the sum of the results.
    mine.elixir = player.TableRow("playerLevels", "level", 5).Int("elixir_capacity");
    EXPECT_EQ(player.Fetch(), mine);

    // The castle tells the half key that it finds as time already spent on it, and the client counts on from there:
    // forty minutes later it shows two keys, and two are paid.
    server->AdvanceClock(90min);
    player.Castle();
    server->AdvanceClock(40min);
    player.Do("Collect", "CollectKeys");
    mine.keys += 2;
    // The ten minutes left over after two keys are too little for another collection.
    EXPECT_EQ(player.ErrorOf("Collect", "CollectKeys"), "less than minProduction");
    EXPECT_EQ(player.Fetch(), mine);

    const Params quest = player.Do("UnlockChest", "GetDailyChests").Array("userDailyActions").at(0);
    // A quest can be opened once its start time has passed. After it is opened, its successor
    // starts in the future.
    EXPECT_LT(quest.Long("start_time"), server->Now());
    mine.AddChest(player.Do("UnlockChest", "OpenDailyChest", {{"action_id", quest.Int("id")}}));
    EXPECT_NE(player.ErrorOf("UnlockChest", "OpenDailyChest", {{"action_id", quest.Int("id")}}), "none");
    EXPECT_GT(player.Do("PlayerData", "UpdateDailyActions").Array("userDailyActions").at(0).Long("start_time"),
              server->Now());
    mine.gems += player.Do("Shop", "Buy", {{"shop_id", 41}}).Int("amount");
    // This item pays its gems once; asking again is no error but brings 0.
    EXPECT_EQ(player.Do("Shop", "Buy", {{"shop_id", 41}}).Int("amount"), 0);
    mine.gems -= player.Do("Shop", "BuyKeys").Int("price");
    // Buying keys fills them up to 5, so the number is set and not added.
    mine.keys = 5;
    EXPECT_EQ(player.Fetch(), mine);
}

// Goes through the whole shop, then the smaller purchases and the calendar. After each purchase in
// the shop the ledger is compared at once, so a wrong booking is pinned to its item.
TEST_F(Economy, EveryShopItemAndProfileChangeIsBookedAsReplied) {
    Player player(Port(), Veteran());
    Holdings mine = player.Fetch();
    const Params list = player.Do("Shop", "GetItems");
    for (const Params& item : list.Array("List")) {
        SCOPED_TRACE(item.String("info"));
        const Params reply = player.Ask("Shop", "Buy", {{"shop_id", item.Int("id")}});
        // The only items this player may not buy. Both directions are checked: these must fail and
        // all others must succeed.
        const std::set<std::string> refused = {"ChestShop4", "elixir_shop1", "elixir_shop2", "calendar_month"};
        ASSERT_EQ(reply.String("error") != "none", refused.contains(item.String("info")));
        if (reply.String("error") != "none") continue;
        const std::string& type = reply.String("type");
        // The price is always in gems, also when the goods are gems. The goods are then added to
        // the matching balance; elixir comes under its own key in the reply and the rest under
        // "amount".
        mine.gems -= reply.Int("price");
        if (type == "Chest") {
            mine.AddChest(reply);
        } else {
            (type == "Elixir" ? mine.elixir
             : type == "Gold" ? mine.gold
                              : mine.gems) += reply.Int(type == "Elixir" ? "elixir" : "amount");
        }
        ASSERT_EQ(player.Fetch(), mine);
    }

    player.Do("Shop", "PayGem", {{"type", "Gold"}, {"amount", 376}});
    player.Do("PlayerData", "SetName", {{"name", "Robin"}});
    // The second round checks that an owned hero and sticker are not charged again and that the
    // wheel has no second prize.
    for (int twice = 0; twice < 2; ++twice) {
        player.Do("PlayerData", "SetHero", {{"index", 2}});
        player.Ask("Chat", "BuySticker", {{"index", 1}});
        mine.gems += player.Do("PlayerData", "ClientUpdated", {{"version", "1.0"}}).Int("Gem");
        const Params& league = player.login.Array("leagues").at(0);
        const int slot = player.Do("Ads", "CinemaReward").Int("prize");
        EXPECT_TRUE(twice == 0 || slot == rules::kEmptyWheelSlot);
        const auto prize = rules::WheelPrizeOf(slot, league.Int("wheel_gold"), league.Int("wheel_gem"));
        mine.gold += prize.gold;
        mine.gems += prize.gems;
    }
    mine.gold += 376;
    // The exchange for 376 gold and the new name cost 33 gems together. Hero 2 is entry 2 of its
    // list, but sticker 1 is entry 0, as stickers are counted from one.
    mine.gems -= 3 + 30 + player.login.Array("heroes")[2].Int("price") + player.login.Array("stickers")[0].Int("price");
    EXPECT_EQ(player.Fetch(), mine);

    const int calendar = player.Do("UserData").Object("userCalendar").Int("id");
    const auto collect = [&](int day) {
        return player.Ask("Shop", "CollectCalendar", {{"user_calendar_id", calendar}, {"index", day}});
    };
    // Day 0 is collected a day after the start. A second try is told apart from a day whose turn
    // has not come.
    server->AdvanceClock(24h);
    mine.gems += collect(0).Int("Gem");
    EXPECT_EQ(collect(0).String("error"), "already_collected");
    EXPECT_EQ(collect(4).String("error"), "not today");
    // By now the calendar has run out, and once its end is reported it disappears from the user's
    // data.
    server->AdvanceClock(7 * 24h);
    player.Do("Shop", "CalendarEnded", {{"calendar_id", calendar}});
    EXPECT_FALSE(player.Do("UserData").Has("userCalendar"));
    EXPECT_EQ(player.Fetch(), mine);
}

TEST_F(Economy, TheCastleAlwaysHasBothRoomsTwoOpenableQuestsAndOffers) {
    Player newcomer(Port(), server->CreateAccount()), veteran(Port(), Veteran());
    // The waits add up, so the castles are looked at after 0, 5, 35 and 235 hours.
    for (const auto wait : {0h, 5h, 30h, 200h}) {
        server->AdvanceClock(wait);
        for (Player* player : {&newcomer, &veteran}) {
            const Params castle = player->Castle();
            EXPECT_EQ(castle.Long("clock"), server->Now());
            std::set<std::string> rooms;
            for (const Params& room : castle.Array("userRoomActions")) rooms.insert(room.String("room_kind"));
            // The set drops repeated kinds, so this checks that both kinds are there and that
            // there is no third.
            EXPECT_EQ(rooms, (std::set<std::string>{"ElixirMine", "Chest"}));
            const ParamArray quests = player->Do("UnlockChest", "GetDailyChests").Array("userDailyActions");
            ASSERT_EQ(quests.size(), 2u);
            for (const Params& quest : quests) EXPECT_LT(quest.Long("start_time"), castle.Long("clock"));
            EXPECT_FALSE(player->Do("Shop", "GetOffers").Array("offers").empty());
        }
    }
}

// Works out each price from the tables sent at login, as a client would, and compares it with what
// the server took.
TEST_F(Economy, OffersAndDiscountsCostWhatTheClientWorksOut) {
    Player player(Port(), Veteran());
    std::set<std::string> seen;
    // Each round is three days after the last, which brings a fresh set of offers. Eight rounds
    // let every kind turn up, as the last check demands.
    for (int day = 0; day < 8; ++day, server->AdvanceClock(72h)) {
        Holdings mine = player.Fetch();
        const Params shop = player.Do("Shop", "GetOffers");
        EXPECT_TRUE(shop.Bool("new"));
        for (const Params& offer : shop.Array("offers")) {
            const Params reply = player.Do("Shop", "BuyOffer", {{"offer_id", offer.Int("id")}});
            // An offer can be bought once per round.
            EXPECT_NE(player.ErrorOf("Shop", "BuyOffer", {{"offer_id", offer.Int("id")}}), "none");
            // Records the type and keeps a reference to it. Elements of a set stay in place when
            // more are inserted, so the reference holds for the rest of the pass.
            const std::string& type = *seen.insert(reply.String("type")).first;
            if (type == "ChestDaily") mine.AddChest(reply);
            if (type.starts_with("Free")) (type == "FreeGold" ? mine.gold : mine.gems) += offer.Int("count");
            if (type != "Card") continue;
            // The rarity is the last digit of the offer's type, counted from one: a type ending in
            // 3 uses entry 2.
            const Params& rarity = player.login.Array("rarities").at(offer.String("type").back() - '1');
            // Names the balance to charge and is also the key of the price for one card in the
            // rarity row.
            const std::string& currency = offer.String("buy_type");
            (currency == "Gold" ? mine.gold : mine.gems) -= offer.Int("count") * rarity.Int(currency);
            mine.AddCards(offer.Int("item_id"), offer.Int("count"));
        }
        const Params& discount = shop.Object("discount").Object("item");
        const Params reply = player.Do("Shop", "BuyDiscount", {{"discount_id", discount.Int("id")}});
        mine.gems -= rules::DiscountedPrice(discount.Int("original_price"), discount.Int("discount"));
        if (*seen.insert(reply.String("type")).first == "Chest") mine.AddChest(reply);
        // There is a single discount at a time, and it is gone once bought.
        EXPECT_FALSE(player.Do("Shop", "GetOffers").Has("discount"));
        ASSERT_EQ(player.Fetch(), mine);
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"Card", "Chest", "ChestDaily", "FreeGem", "FreeGold", "Hero"}));
}

// Climbs the cup road to its end, buys a large chest there, and then lets the season run out.
TEST_F(Economy, TheRoadLeadsToTheSeasonWhoseEndCutsCups) {
    Restart(true);
    Player player(Port(), server->CreateAccount());
    for (int i = 0; i < 32; ++i) player.Do("Debug", "Debug_IncreaseCup");
    Holdings mine = player.Fetch();
    // The first row of the road has nothing to collect, so the first request is answered with the
    // second row's reward.
    for (const Params& row : std::span(player.login.Array("cup_road")).subspan(1)) {
        const Params reply = player.Act("CollectRoadReward");
        const std::string& type = row.String("type");
        // The detail is an amount for gold and gems but an item id for a card, which is why it is
        // passed as the item further down.
        const int amount = std::atoi(row.String("detail").c_str());
        if (type == "Gold") mine.gold += amount;
        if (type == "Gem") mine.gems += amount;
        if (type == "Item") mine.AddCards(amount, 1);
        if (type == "Chest") mine.AddChest(reply);
        if (type != "league") continue;
        // A league row only offers a bundle. Its contents arrive when it is bought under its own
        // id, and that works once.
        const Params& bundle = player.TableRow("bundles", "id", reply.Int("bundle_id"));
        mine.AddCards(player.Do("Shop", "Buy", {{"shop_id", bundle.Int("id")}}).Int("item_id"), 1);
        mine.gold += bundle.Int("Gold");
        mine.gems += bundle.Int("Gem");
        EXPECT_EQ(player.ErrorOf("Shop", "Buy", {{"shop_id", bundle.Int("id")}}), "not offered");
    }
    EXPECT_EQ(player.ErrorOf("AttackAction", "CollectRoadReward"), "not reached");
    EXPECT_EQ(player.Fetch(), mine);
    EXPECT_EQ(player.Castle().Array("userBoosts").size(), 1u);

    const Params great = player.Do("Shop", "Buy", {{"shop_id", 4}});
    std::map<std::string, int> byRarity;
    int cards = 0;
    for (const Params& stack : great.Array("cards")) {
        // Counts the cards by rarity, since the chest's promise below is a total together with a
        // minimum for some rarities.
        byRarity[player.TableRow("items", "id", stack.Int("id")).String("rarity_type")] += stack.Int("count");
        cards += stack.Int("count");
    }
    const auto promise = std::ranges::find_if(player.login.Array("chests"), [](const Params& row) {
        return row.String("type") == "ChestShop4" && row.Int("league") == 6;
    });
    // The total must match exactly, while the rarities may exceed their guaranteed numbers.
    EXPECT_EQ(cards, promise->Int("card_count"));
    for (std::string rarity : {"2", "3", "4"})
        EXPECT_GE(byRarity["rarity" + rarity], promise->Int("garantee" + rarity));

    // Moves the clock to the very moment the season ends, the earliest at which the cut may
    // happen.
    server->AdvanceClock(std::chrono::milliseconds(player.login.Object("season").Long("end") - server->Now()));
    // No request waits for the season's end, and none that is refused undoes it.
    EXPECT_EQ(player.ErrorOf("Shop", "BuyKeys"), "keys full");
    server->CatchUp();
    // Cups above the season's threshold are cut down to it, and a new season with a later end has
    // begun.
    EXPECT_EQ(player.Fetch().cups, 3100);
    EXPECT_GT(player.Do("UserData").Object("season").Long("end"), server->Now());
}

// 5000 cups is well above the 3100 that the season's end leaves in the test before, so a cut made
// by mistake on a new database would show.
TEST_F(Economy, ANewDatabaseHasHadNoSeasonToEnd) {
    const Credentials account = server->CreateAccount();
    server->SetCups(account.username, 5000);
    server->CatchUp();
    EXPECT_EQ(Player(Port(), account).Fetch().cups, 5000);
}

}  // namespace
}  // namespace zorvers::server
