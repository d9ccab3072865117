/*
 * Loads the game's tables from nine JSON files and throws at the first rule a file breaks, so a
 * Tables object exists only if its files passed these checks. The constructor runs one reader per
 * file in a fixed order, because later readers look into what earlier ones stored: the chests, for
 * instance, need the items and their traps. A reader turns rows into typed structs for the server
 * and puts what the client is to receive into the shared loginTables, often through Publish. Once
 * the last reader is done, loginTables is encoded a single time.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "rules/formulas.h"
#include "server/tables.h"

namespace zorvers::server {
namespace {

constexpr int kLeagues = 6;
constexpr int kMaxItemId = 255;
constexpr int kMaxBundleId = 150;
// ChestShop4 has no rows for the leagues before this one, so ReadChests starts its count here
// instead of at 1.
constexpr int kFirstGreatChestLeague = 3;

// The message is built by the caller even when the check holds, so its arguments must be valid to
// evaluate in both cases.
void Check(bool sound, const std::string& rule) {
    if (!sound) throw std::runtime_error(rule);
}

// Gives the position of the row's text in `names` and throws if it is not there. Some callers drop
// the result and use only the check; others store it or cast it to an enum, and for them the order
// of the names carries meaning.
int IndexOf(const Params& row, const char* key, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, row.String(key));
    Check(found != names.end(), fmt::format("\"{}\" cannot be \"{}\"", key, row.String(key)));
    return static_cast<int>(found - names.begin());
}

// "none" is 0 and "rarity1" to "rarity4" are 1 to 4, so arrays with one place a rarity are indexed
// with the result minus 1, and "none" must be ruled out first.
int RarityOf(const Params& row, const char* key) {
    return IndexOf(row, key, {"none", "rarity1", "rarity2", "rarity3", "rarity4"});
}

// Zero is refused as well as negatives. Fields that may be zero are read with Int directly.
int Positive(const Params& row, const char* key) {
    Check(row.Int(key) >= 1, fmt::format("\"{}\" must be at least 1", key));
    return row.Int(key);
}

/// A table's rows. Many keys are only passed on to the client, so a slip in one shows as a row unlike the first.
const ParamArray& Rows(const Params& file, const char* table) {
    const ParamArray& rows = file.Array(table);
    Check(!rows.empty(), fmt::format("\"{}\" is empty", table));
    // Compares the key and the kind of value held, not the value itself.
    const auto alike = [](const Params::Entry& a, const Params::Entry& b) {
        return a.key == b.key && a.value.index() == b.value.index();
    };
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // The entries are compared pair by pair, so a missing, an extra or a differently placed
        // key also counts as a difference. The message counts rows from 1, hence i + 1.
        Check(std::ranges::equal(rows[i].Entries(), rows[0].Entries(), alike),
              fmt::format("row {} of \"{}\" differs from the first in its keys or their types", i + 1, table));
    }
    return rows;
}

// The row is taken by value, so the caller's copy keeps its nested object while the returned one
// holds that object as JSON text under the same key.
Params WithJsonText(Params row, const char* key) { return row.Put(key, ToJson(row.Object(key))); }

}  // namespace

Tables::Tables(const std::filesystem::path& folder) {
    // A table is checked against those before it.
    const std::pair<const char*, void (Tables::*)(const Params&)> files[] = {
        {"items.json", &Tables::ReadItems},      {"levels.json", &Tables::ReadLevels},
        {"leagues.json", &Tables::ReadLeagues},  {"cards.json", &Tables::ReadCards},
        {"chests.json", &Tables::ReadChests},    {"shop.json", &Tables::ReadShop},
        {"road.json", &Tables::ReadRoad},        {"rooms.json", &Tables::ReadRooms},
        {"settings.json", &Tables::ReadSettings}};
    for (const auto& [name, read] : files) {
        // Reading, parsing and checking all happen inside the try, so an error from any of them is
        // rethrown with the path of the file in front.
        try {
            (this->*read)(ParseJson(ReadFile(folder / name)));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", (folder / name).string(), error.what()));
        }
    }
    // Must come after the loop: whatever is put into loginTables later would be missing from this
    // encoded copy.
    loginTablesSent = std::make_shared<const link::EncodedKeys>(link::EncodeKeys(loginTables));
}

// Sends the rows to the client unchanged, under the name they have in the file. The returned
// reference points into `file` and is good only as long as that lives. Tables whose rows are
// altered before sending use Rows and Put instead.
const ParamArray& Tables::Publish(const Params& file, const char* table) {
    const ParamArray& rows = Rows(file, table);
    loginTables.Put(table, rows);
    return rows;
}

void Tables::ReadItems(const Params& file) {
    // The rows go out with "meta" as text, so they are gathered here rather than handed to
    // Publish.
    ParamArray published;
    std::set<std::string> names, symbols;
    for (const Params& row : Rows(file, "items")) {
        const auto byLevel = [&](const char* base, const char* growth) {
            return rules::GrowthByLevel(row.Int(base), static_cast<float>(row.Double(growth)), row.Int("level_count"));
        };
        // Only the check matters here; the kind itself is stored as text below.
        IndexOf(row, "kind", {"Platform", "Lethal", "Enemy", "Decorative", "DeadBody"});
        // The positions in the "type" and "build_type" lists are cast to Mount and Currency, so
        // both lists must keep the order of those enums. The values are also given in the order of
        // ItemRow's fields.
        const ItemRow item{
            Positive(row, "id"),
            row.String("kind"),
            row.String("symbol"),
            static_cast<rules::Mount>(IndexOf(row, "type", {"Platform", "OnPlatform", "UnderPlatform", "OnAir"})),
            Positive(row, "width"),
            Positive(row, "height"),
            RarityOf(row, "rarity_type"),
            row.Int("league_req"),
            row.Int("build_price"),
            static_cast<Currency>(IndexOf(row, "build_type", {"Gold", "Gem"})),
            byLevel("damage", "damage_growth"),
            byLevel("elixir_capacity", "elixir_growth")};
        // emplace and insert report false for a value already present, which is how a repeated id,
        // name or symbol is caught while the sets fill up.
        Check(item.id <= kMaxItemId && items.emplace(item.id, item).second && names.insert(row.String("name")).second &&
                  symbols.insert(item.symbol).second,
              fmt::format("item {} needs an id up to 255, a name and a symbol of its own", item.id));
        // Later code takes rarity - 1 as an index for any trap, as ReadCards does, so a trap with
        // rarity 0 would reach before the start of the array.
        Check(item.IsTrap() == (item.rarity > 0),
              fmt::format("item {}: traps, and only traps, have a rarity", item.id));
        if (item.IsTrap()) IndexOf(row.Object("meta"), "type", {"Blade", "Fiery", "Chemical"});
        if (item.kind == "DeadBody") deadBodyItem = item.id;
        published.push_back(WithJsonText(row, "meta"));
    }
    // Ids start at 1, so 0 can stand for "not found". If several items are of this kind, the last
    // one listed is kept.
    Check(deadBodyItem != 0, "no item is of the kind DeadBody");
    loginTables.Put("items", published);
}

void Tables::ReadLevels(const Params& file) {
    for (const Params& row : Publish(file, "playerLevels")) {
        levels.push_back(
            {row.Int("level"),
             Positive(row, "xp"),
             Positive(row, "health_capacity"),
             Positive(row, "health_exchange_percent"),
             Positive(row, "health_exchange_factor"),
             Positive(row, "elixir_capacity"),
             Positive(row, "elixir_production_rate"),
             Positive(row, "elixir_max_production"),
             {row.Int("rarity1_count"), row.Int("rarity2_count"), row.Int("rarity3_count"), row.Int("rarity4_count")}});
        // Compared after the push, so the first row must be level 1 and level n ends up at index n
        // - 1. A gap or a repeated level fails here.
        Check(levels.back().level == std::ssize(levels), "levels count up from 1");
    }
}

void Tables::ReadLeagues(const Params& file) {
    for (const Params& row : Publish(file, "leagues")) {
        const int cups = row.Int("cup_req");
        // Starting at 0 and rising strictly gives each cup count from 0 up exactly one league.
        // Requirements of 0, 400, 400 would fail at the third row.
        Check(leagues.empty() ? cups == 0 : cups > leagues.back().cups, "\"cup_req\" rises from 0");
        Check(row.Int("cup_lose") < 0, "\"cup_lose\" must be negative");
        // The league's number is its position in the file counted from 1, not a value that is
        // read.
        leagues.push_back({static_cast<int>(leagues.size()) + 1, cups, row.Int("bait"), row.Int("bonus"),
                           Positive(row, "entrance"), row.Int("skip_map"), Positive(row, "cup_win"),
                           row.Int("cup_lose"), row.Int("wheel_gold"), row.Int("wheel_gem"), row.Int("guide_price"),
                           Positive(row, "added_time"), row.Int("loot")});
    }
    // The chests, bundles and cup road are checked against this same count, so adding a league
    // means changing kLeagues and those tables together.
    Check(leagues.size() == kLeagues, "there are six leagues");
}

void Tables::ReadCards(const Params& file) {
    int rarity = 0;
    for (const Params& row : Publish(file, "rarities")) {
        // The first row must be "rarity1", the next "rarity2" and so on. A fifth row cannot match,
        // since RarityOf ends at 4, so the write to cardPrices below stays within its four places.
        Check(RarityOf(row, "type") == ++rarity, "rarities are listed in order");
        cardPrices[rarity - 1] = {{Currency::Gold, Positive(row, "Gold")}, {Currency::Gem, Positive(row, "Gem")}};
    }
    Check(rarity == kRarities, "there are four rarities");
    for (const Params& row : Publish(file, "itemUpgrades")) {
        // at() throws for the type "none", whose index would be -1.
        auto& rows = upgrades.at(RarityOf(row, "type") - 1);
        rows.push_back({row.Int("upgrade_count"), row.Int("upgrade_cost"), row.Int("upgrade_xp")});
        // Levels are counted for each rarity on its own, so rows of different rarities may be
        // mixed as long as each rarity's own rows are in order.
        Check(row.Int("level") == std::ssize(rows), "a rarity's upgrades count up from level 1");
    }
    for (const auto& [id, item] : items) {
        // An upgrade must not lead to a level without a damage value: with 10 upgrades for its
        // rarity, a trap with 9 damage values is refused. This needs the items to be read already.
        Check(!item.IsTrap() || item.damage.size() >= upgrades[item.rarity - 1].size(),
              fmt::format("trap {} has fewer levels than its rarity has upgrades", id));
    }
}

void Tables::ReadChests(const Params& file) {
    // The last league seen for each chest type, which lets the rows of different types be mixed.
    std::map<std::string, int> lastLeague;
    for (const Params& row : Publish(file, "chests")) {
        const std::string& type = row.String("type");
        const int league = row.Int("league");
        // The odds for rarity 1 are fixed at 1 instead of read, because RollRarities tries the
        // rarities from the top down and has to stop at this one.
        const ChestRow chest{
            row.Int("gold"),
            row.Int("gem"),
            Positive(row, "card_count"),
            {row.Int("garantee1"), row.Int("garantee2"), row.Int("garantee3"), row.Int("garantee4")},
            {1, Positive(row, "chance2count"), Positive(row, "chance3count"), Positive(row, "chance4count")}};
        // Starts one below the first league expected: 0 for most types, so their first row must be
        // league 1, and 2 for ChestShop4, so its first row must be league 3. The reference lets
        // the check below advance the stored count.
        int& last = lastLeague.try_emplace(type, type == "ChestShop4" ? kFirstGreatChestLeague - 1 : 0).first->second;
        Check(league == ++last, type + " must list its leagues in order");
        int promised = 0;
        for (int rarity = 1; rarity <= kRarities; ++rarity) {
            promised += chest.guaranteed[rarity - 1];
            // RollRarities passes over a rarity without traps, so a higher rarity may lack them if
            // none of its cards is guaranteed. Rarity 1 is where that search ends and must have a
            // trap in every case.
            Check(!TrapsOf(rarity, league).empty() || (rarity > 1 && chest.guaranteed[rarity - 1] == 0),
                  fmt::format("{} of league {} needs a trap of rarity {}", type, league, rarity));
        }
        // Keeps the number of cards left to draw from going below zero: guarantees of 6, 3 and 2
        // do not fit into a chest of 10.
        Check(promised <= chest.cards, type + " guarantees more cards than it holds");
        chests[{type, league}] = chest;
    }
    for (const char* type : {"Chest1", "Chest2", "Chest3", "Chest4", "Single", "ChestShop1", "ChestShop2", "ChestShop3",
                             "ChestShop4", "ChestStar", "ChestDead", "ChestDaily"}) {
        // Since leagues are listed without gaps, ending at the last one proves that none is
        // missing. A type without any row is created here with 0 and fails too.
        Check(lastLeague[type] == kLeagues, fmt::format("{} lacks a league", type));
    }
    // Read with Rows, so this table is not sent to the client. The two vectors run in parallel: a
    // type and its weight share an index.
    for (const Params& row : Rows(file, "star_row_chests")) {
        IndexOf(row, "type", {"Chest1", "Chest2", "Chest3", "Chest4"});
        starRowChests.push_back(row.String("type"));
        starRowWeights.push_back(Positive(row, "weight"));
    }
    for (const Params& row : Rows(file, "training_chests")) {
        const ItemRow* trap = FindItem(row.Int("item_id"));
        // FindItem gives null for an unknown id, so the pointer is tested before the item is.
        Check(trap && trap->IsTrap(), "a training chest holds something that is no trap");
        trainingChests[row.Int("level")][trap->id] = Positive(row, "count");
    }
}

void Tables::ReadShop(const Params& file) {
    // The client is sent the number already narrowed to float, the same one that is stored here.
    economy.gemsPerElixir = static_cast<float>(file.Double("elixirGemCost"));
    loginTables.Put("elixirGemCost", economy.gemsPerElixir);
    // "Buy" names items and bundles alike by their id.
    std::set<int> ids;
    for (const Params& row : Rows(file, "shop_items")) {
        IndexOf(row, "type", {"Chest", "Gold", "Elixir", "Gem", "Piggy", "Calendar"});
        ShopRow item{row.Int("id"), row.String("type"), row.String("info"), row.Int("amount"), row.Int("price")};
        if (item.type == "Chest") IndexOf(row, "info", {"ChestShop1", "ChestShop2", "ChestShop3", "ChestShop4"});
        if (item.type == "Calendar") {
            // Only Calendar rows need these keys in "meta".
            item.dailyGems = Positive(row.Object("meta"), "daily");
            item.firstGems = Positive(row.Object("meta"), "init");
            item.days = Positive(row.Object("meta"), "days");
        }
        Check(ids.insert(item.id).second, fmt::format("the id {} is used twice", item.id));
        shop.push_back(item);
        shopList.push_back(WithJsonText(row, "meta"));
    }
    for (const Params& row : Publish(file, "bundles")) {
        // The row is stored first and checked through the reference, which holds until the next
        // emplace_back.
        const BundleRow& bundle =
            bundles.emplace_back(BundleRow{Positive(row, "id"), row.Int("league"), row.Int("Gem"), row.Int("Gold"),
                                           RarityOf(row, "gift"), row.Int("boost_duration")});
        Check(bundle.id <= kMaxBundleId && ids.insert(bundle.id).second, "a bundle needs an id of its own up to 150");
        // Puts the bundle of league n at index n - 1; together with the size check after the loop,
        // each league has exactly one.
        Check(bundle.league == std::ssize(bundles), "bundles are listed by league");
        // "none" gives rarity 0 and is refused before TrapsOf is asked.
        Check(bundle.giftRarity > 0 && !TrapsOf(bundle.giftRarity, bundle.league).empty(),
              fmt::format("no trap can be the gift of bundle {}", bundle.id));
    }
    Check(bundles.size() == kLeagues, "every league has a bundle");
    for (const Params& row : Publish(file, "heroes")) {
        // Compared before the push, so heroes are numbered from 0: Boy is 0 and Girl is 1. Sticker
        // packs below are compared after the push and count from 1.
        Check(IndexOf(row, "name", {"Boy", "Girl", "Goblin", "Grandma"}) == std::ssize(heroPrices),
              "heroes are listed by their number");
        heroPrices.push_back(row.Int("price"));
    }
    for (const Params& row : Publish(file, "stickers")) {
        stickerPrices.push_back(row.Int("price"));
        Check(row.Int("id") == std::ssize(stickerPrices), "sticker packs count up from 1");
    }
}

void Tables::ReadRoad(const Params& file) {
    for (const Params& row : Publish(file, "cup_road")) {
        IndexOf(row, "type",
                {"Gem", "Gold", "Item", "Chest", "Character", "Room", "league", "Quests", "GlobalChat", "Season",
                 "Training"});
        const std::string& detail = row.String("detail");
        // atoi gives 0 for a detail that does not start with a number, such as "Chest1". For an
        // Item or a league that 0 is then refused below, as neither has such a number.
        const RoadRow reward{row.Int("cups"), row.String("type"), detail, std::atoi(detail.c_str())};
        Check(road.empty() || reward.cups > road.back().cups, "\"cups\" must rise");
        if (reward.type == "Chest") IndexOf(row, "detail", {"ChestShop1", "Chest1", "Chest2", "Chest3", "Chest4"});
        if (reward.type == "Room") IndexOf(row, "detail", {"Shop", "Cinema"});
        if (reward.type == "Character") IndexOf(row, "detail", {"Boy", "Girl"});
        if (reward.type == "Item")
            Check(FindItem(reward.amount) && FindItem(reward.amount)->IsTrap(), "no trap " + detail);
        if (reward.type == "league") Check(reward.amount >= 1 && reward.amount <= kLeagues, "no league " + detail);
        if (reward.type == "Season") seasonCups = reward.cups;
        road.push_back(reward);
    }
    // Stays 0 without a Season row, and a Season row at 0 cups is refused as well.
    Check(seasonCups > 0, "the road needs a Season row");
    const Params& indices = file.Object("roadmap_params");
    // The index is the 1-based place of the row that opens the feature, or the number of rows
    // passed once it is reached. If Quests is the fifth row, "quests" must be 5 and road[4] is
    // looked at. The size is compared first so that the lookup stays inside the road.
    const auto opening = [&](const char* feature, const char* type) {
        const int index = Positive(indices, feature);
        Check(index <= std::ssize(road) && road[index - 1].type == type,
              fmt::format("\"{}\" must be the index that follows its {} row", feature, type));
        return index;
    };
    features = {opening("player", "Character"), opening("shop", "Room"), opening("cinema", "Room"),
                opening("quests", "Quests"), opening("globalChat", "GlobalChat")};
    loginTables.Put("roadmap_params", indices);
}

void Tables::ReadRooms(const Params& file) {
    const std::initializer_list<std::string_view> kinds = {"Main",  "Witch",      "Player", "Chest", "Bank",
                                                           "Clown", "ElixirMine", "Cinema", "Shop"};
    // Holds positions in `kinds`. No position can enter twice, so equal sizes at the end mean that
    // each kind is there exactly once.
    std::set<int> listed;
    for (const Params& row : Publish(file, "rooms")) {
        Check(listed.insert(IndexOf(row, "name", kinds)).second, row.String("name") + " is listed twice");
    }
    Check(listed.size() == kinds.size(), "every kind of room needs a row");
}

void Tables::ReadSettings(const Params& file) {
    // A copy, because values are changed before it is sent to the client at the end.
    Params parameters = file.Object("attackParameters");
    for (const char* key : {"retryBase", "deadzoneDamage"}) {
        // Narrowed so that the client receives the same rounded number the server reads back with
        // Float.
        parameters.Put(key, static_cast<float>(parameters.Double(key)));
    }
    // These are only checked here and passed on; the server keeps no copy in `attack`.
    for (const char* key : {"pathInterval", "pathDistance", "timeDamageInterval"}) Positive(parameters, key);
    attack = {parameters.Float("retryBase"),
              Positive(parameters, "eloRange"),
              Positive(parameters, "bankZorvElixirPercent"),
              Positive(parameters, "piggyCapacity"),
              Positive(parameters, "keyProduction"),
              Positive(parameters, "keysCapacity"),
              Positive(parameters, "keyPrice")};
    // The client adds the bank's share after rounding, which rounds halves alike only if the share is even.
    Check(attack.bankPercent % 2 == 0 && attack.bankPercent < 100, "the bank's percent must be even and below 100");

    const Params& start = file.Object("new_account");
    economy.startGold = start.Int("gold");
    economy.startGems = start.Int("gems");
    economy.startElixir = start.Int("elixir");
    economy.startKeys = start.Int("keys");

    const Params& numbers = file.Object("economy");
    // Pairs each key with the field it fills, so a further positive number needs one entry here.
    // Zero is refused for all of them.
    const std::pair<const char*, int Economy::*> fields[] = {
        {"trap_elixir_per_hour", &Economy::trapElixirPerHour},
        {"loot_percent", &Economy::lootPercent},
        {"barrel_elixir_per_death", &Economy::barrelElixirPerDeath},
        {"barrel_capacity", &Economy::barrelCapacity},
        {"max_health_loss_percent", &Economy::maxHealthLossPercent},
        {"shield_seconds", &Economy::shieldSeconds},
        {"piggy_gems_per_win", &Economy::piggyGemsPerWin},
        {"bot_interval", &Economy::botInterval},
        {"season_seconds", &Economy::seasonSeconds},
        {"season_kept_percent", &Economy::seasonKeptPercent},
        {"quest_stars", &Economy::questStars},
        {"quest_bodies", &Economy::questBodies},
        {"quest_pause_seconds", &Economy::questPauseSeconds},
        {"offer_seconds", &Economy::offerSeconds},
        {"offer_gems", &Economy::offerGems},
        {"discount_seconds", &Economy::discountSeconds},
        {"discount_percent", &Economy::discountPercent},
        {"bundle_seconds", &Economy::bundleSeconds},
        {"update_gems", &Economy::updateGems}};
    for (const auto& [key, field] : fields) economy.*field = Positive(numbers, key);
    economy.wheelWeights = numbers.Ints("wheel_weights");
    economy.offerCardCounts = numbers.Ints("offer_card_counts");
    Check(economy.wheelWeights.size() == rules::kWheelSlots, "\"wheel_weights\" needs one weight a slot");
    Check(economy.offerCardCounts.size() == kRarities, "\"offer_card_counts\" needs one count a rarity");
    economy.cinemaSeconds = Positive(file.Object("ads"), "cinema_interval");

    const Params& talk = file.Object("chat");
    chat = {Positive(talk, "strikes_to_kick"), Positive(talk, "kick_seconds"), talk.Strings("banned_words")};
    // Sends the altered copy of the attack parameters, not the object from the file. The room
    // capacity is checked and passed on without being stored in `chat`.
    loginTables.Merge({{"attackParameters", parameters},
                       {"ads", WithJsonText(file.Object("ads"), "priority")},
                       {"roomCapacity", Positive(talk, "room_capacity")},
                       {"cinema_textures", ParamArray{}}});
}

}  // namespace zorvers::server
