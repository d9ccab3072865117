/*
 * Builds in memory the reply to a login, with small round numbers that are easy to check by hand.
 * Most table rows start as zeros for the fields that do not matter, and Merge adds the values that
 * do. The tables refer to each other by id, type and level, so a change in one may need a matching
 * change in another.
 */
#pragma once

#include "platform/link/params.h"

namespace zorvers {

// The season's end is counted from this too, so changing it keeps the two 5900 apart.
inline constexpr std::int64_t kLoginClock = 1'700'000'000'000;

/// A small login reply: three levels of 100, 200 and 300 experience, leagues from 0, 400 and 1000 cups, a wall and
/// the trap 101, and a player who owns that trap.
inline link::Params SmallLoginReply() {
    using link::ParamArray;
    using link::Params;
    // Puts an int 0 under each key, so the fields are present in the row even where their value is
    // of no interest. Fractions, texts and lists have to be merged in afterwards.
    const auto zeros = [](std::initializer_list<const char*> keys) {
        Params row;
        for (const char* key : keys) row.Put(key, 0);
        return row;
    };

    ParamArray levels, leagues, chests, rarities;
    for (const int level : {1, 2, 3}) {
        // Level 2, for example, gets 200 experience, a health capacity of 70 + 60 = 130 and an
        // elixir capacity of 1000.
        levels.push_back(
            zeros({"health_exchange_percent", "health_exchange_factor", "elixir_production_rate",
                   "elixir_max_production", "rarity1_count", "rarity2_count", "rarity3_count", "rarity4_count"})
                .Merge({{"level", level},
                        {"xp", 100 * level},
                        {"health_capacity", 70 + 30 * level},
                        {"elixir_capacity", 500 * level}}));
    }
    for (const int cups : {0, 400, 1000}) {
        // The entrance differs by league, at 20, 420 and 1020, so a value taken from the wrong row
        // shows.
        leagues.push_back(zeros({"bait", "deadbody", "bonus", "skip_map", "cup_win", "cup_lose", "wheel_gold",
                                 "wheel_gem", "wheel_boost", "guide_price", "added_time", "time_damage"})
                              .Merge({{"cup_req", cups}, {"validation_health", 1.0}, {"entrance", 20 + cups}}));
    }
    // Chest1 comes twice, for leagues 1 and 2, with another type between them: a chest is told
    // apart by type and league together, not by type or position alone.
    for (const auto& [type, league] : {std::pair{"Chest1", 1}, {"ChestShop4", 3}, {"Chest1", 2}}) {
        chests.push_back(zeros({"id", "gold", "card_count", "open_time", "garantee1", "garantee2", "garantee3",
                                "garantee4", "chance2count", "chance3count", "chance4count"})
                             .Merge({{"type", type}, {"league", league}}));
    }
    for (const int n : {1, 2, 3, 4})
        rarities.push_back({{"type", "rarity" + std::to_string(n)}, {"Gold", 10 * n}, {"Gem", n}, {"upgrade_gold", 0}});

    const Params wall{
        {"id", 2},          {"name", "Wall"}, {"type", "Platform"},    {"kind", "Platform"},   {"rarity_type", "none"},
        {"width", 300},     {"height", 5},    {"build_price", 5},      {"build_type", "Gold"}, {"league_req", 0},
        {"level_count", 4}, {"damage", 10},   {"damage_growth", 0.25}, {"elixir_capacity", 5}, {"elixir_growth", 0.5},
        {"meta", ""}};
    // Starts from a copy of the wall, so the fields not named here, such as the size and the
    // damage growth, are the same for both. The meta value is JSON kept as text, not a nested
    // Params.
    const Params saw = Params{wall}.Merge({{"id", 101},
                                           {"name", "Saw"},
                                           {"kind", "Lethal"},
                                           {"rarity_type", "rarity1"},
                                           {"meta", R"({"speed": 3, "range": 2, "type": "Fiery"})"}});
    const Params attack =
        zeros({"pathInterval", "pathDistance", "piggyCapacity", "eloRange", "timeDamageInterval", "keyProduction",
               "keysCapacity", "keyPrice", "bankZorvElixirPercent"})
            .Merge({{"retryBase", 1.f}, {"deadzoneDamage", 1.f}, {"srarThresholds", std::vector{33.f, 66.f, 99.f}}});

    // The unlock of item 101 refers to the saw above, and the single upgrade row fits it: rarity1,
    // the saw's rarity, and level 2, the level the player has.
    Params reply{
        {"playerLevels", levels},
        {"items", ParamArray{wall, saw}},
        {"chests", chests},
        {"leagues", leagues},
        {"rarities", rarities},
        {"itemUpgrades",
         ParamArray{zeros({"upgrade_count", "upgrade_cost", "upgrade_xp"}).Merge({{"type", "rarity1"}, {"level", 2}})}},
        {"cup_road", ParamArray{Params{{"id", 1}, {"cups", 0}, {"type", "Gold"}, {"detail", "250"}},
                                Params{{"id", 2}, {"cups", 80}, {"type", "Chest"}, {"detail", "ChestStar"}}}},
        {"roadmap_params", zeros({"player", "shop", "cinema", "quests", "globalChat"})},
        {"heroes", ParamArray{Params{{"name", "Boy"}, {"price", 0}}, Params{{"name", "Count"}, {"price", 90}}}},
        {"attackParameters", attack},
        {"season", Params{{"end", kLoginClock + 5900}, {"length", 3600}}},
        {"clock", kLoginClock},
        {"ads", zeros({"cinema_interval", "cinema_max_gem"}).Put("priority", "VideoAgency")},
        {"landIDs", std::vector{500}},
        {"userItemUnlocks", ParamArray{Params{{"item_id", 101}, {"level", 2}, {"cards", 3}}}},
        {"test_group", "None"},
        {"user", Params{{"id", 7}, {"name", "Mina"}, {"hero", 1}}},
        {"roomID", 1},
        {"elixirGemCost", 0.5f}};
    // These lists are present but empty, so a reader finds no rows rather than no key.
    for (const char* key : {"rooms", "bundles", "stickers", "cinema_textures", "userHeroes", "userStickers"})
        reply.Put(key, ParamArray{});
    return reply;
}

}  // namespace zorvers
