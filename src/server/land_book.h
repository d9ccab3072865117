#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/run_check.h"
#include "server/account.h"
#include "server/tables.h"

namespace zorvers::server {

/// Lands share one id space: single-player levels below 101, then bots, then players.
inline constexpr int kLastSingleId = 100;
inline constexpr int kFirstBotId = 500;
inline constexpr int kFirstPlayerId = 1000;

/// The run that proves a land passable. Each point of its path holds a barrel for attackers.
struct LandRun {
    int seconds = 0;
    std::string path;
    /// Empty if the run was not recorded.
    std::string ghost;
};

/// A land that comes with the game.
struct LandPlan {
    int id = 0;
    std::string owner;
    int cups = 0, ownerLevel = 1, hero = 0;
    int elixir = 0;
    int trapLevel = 1;
    std::vector<PlacedItem> items;
    LandRun run;
};

/// The lands of assets/lands; docs/lands.md describes their files.
struct LandBook {
    /// Throws std::runtime_error, naming the file, if a land breaks the placement rules.
    LandBook(const std::filesystem::path& folder, const Tables& tables);

    LandPlan start;
    std::map<int, LandPlan> singles, bots;
};

LandPlan ReadLand(const std::filesystem::path& file, const Tables& tables);

/// The points of a path in its JSON form. Throws link::ParamError if the text is no path.
std::vector<rules::RunSample> PathPoints(const std::string& path);
int CountPathPoints(const std::string& path);
std::optional<rules::Misplacement> FindMisplacement(std::span<const PlacedItem> items, const Tables& tables,
                                                    rules::Support support);
/// The client builds a land in the order of its records, so what carries must come before what is carried.
void SortPlatformsFirst(std::vector<PlacedItem>& items, const Tables& tables);

}  // namespace zorvers::server
