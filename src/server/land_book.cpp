/*
 * Loads drawn lands from text files into LandPlan values and refuses faulty ones with the file's
 * name in the error. ReadLand sorts lines into fields and grid rows, TakeItems turns the rows into
 * items, an optional run file overrides the run, and Check tests the result, so a LandBook holds
 * only plans that passed. Paths are kept as JSON text with one list of strings for each axis,
 * which PathPoints parses and checks again at each call.
 */
#include "server/land_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace zorvers::server {
namespace {

using Map = std::array<std::string, rules::kGridRows>;

constexpr std::size_t kMaxPathBytes = 16384;
constexpr float kMaxPathCoordinate = 200;

template <class Number>
Number Parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x", an empty text and a leading space all throw.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw link::ParamError(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::string PathOf(const std::string& points) {
    std::vector<std::string> xs, ys;
    std::istringstream words(points);
    for (std::string point; words >> point;) {
        const std::size_t comma = point.find(',');
        if (comma == std::string::npos) throw std::runtime_error("a barrel is written x,y");
        xs.push_back(fmt::format("{:.2f}", Parse<float>(point.substr(0, comma))));
        ys.push_back(fmt::format("{:.2f}", Parse<float>(point.substr(comma + 1))));
    }
    // For example, "1,2 3.5,4" gives xPos ["1.00", "3.50"] and yPos ["2.00", "4.00"]. The numbers
    // stay strings because PathPoints asks for strings.
    return ToJson({{"xPos", xs}, {"yPos", ys}});
}

void ReadField(LandPlan& plan, const std::string& key, const std::string& value) {
    const std::map<std::string, int*> numbers = {
        {"id", &plan.id},         {"cups", &plan.cups},        {"level", &plan.ownerLevel},    {"hero", &plan.hero},
        {"elixir", &plan.elixir}, {"time", &plan.run.seconds}, {"trap level", &plan.trapLevel}};
    if (key == "owner") {
        plan.owner = value;
    } else if (key == "barrels") {
        plan.run.path = PathOf(value);
    } else if (numbers.contains(key)) {
        *numbers.at(key) = Parse<int>(value);
    } else {
        throw std::runtime_error(fmt::format("unknown field \"{}\"", key));
    }
}

/// The lowest, leftmost cell that is still drawn must be the corner of an item, whose cells are then rubbed out.
std::vector<PlacedItem> TakeItems(Map map, const Tables& tables) {
    std::vector<PlacedItem> items;
    for (int y = 0; y < rules::kGridRows; ++y) {
        for (int x = 0; x < std::ssize(map[y]); ++x) {
            const char sign = map[y][x];
            if (sign == '.' || sign == ' ') continue;
            const auto found = std::ranges::find_if(
                tables.items, [&](const auto& entry) { return entry.second.symbol == std::string(1, sign); });
            const auto fault = [&](const char* what) {
                return std::runtime_error(fmt::format("'{}' at column {}, row {} {}", sign, x, y, what));
            };
            if (found == tables.items.end()) throw fault("is no item");
            const ItemRow& item = found->second;
            // Rubbing out lets equal items stand side by side: a row AAAA for an item two wide and
            // one high gives items at columns 0 and 2, while AAA throws at column 2.
            for (int row = y; row < y + item.height; ++row) {
                for (int column = x; column < x + item.width; ++column) {
                    if (row >= rules::kGridRows || column >= std::ssize(map[row]) || map[row][column] != sign) {
                        throw fault("is not drawn in its full size");
                    }
                    map[row][column] = '.';
                }
            }
            // Ids count from 1 in the order found and stay with their items through later sorting,
            // so CreateAccount can take the count as the last id.
            items.push_back({static_cast<int>(items.size()) + 1, item.id, x, y});
        }
    }
    return items;
}

void Check(const LandPlan& plan, const Tables& tables) {
    if (const auto wrong = FindMisplacement(plan.items, tables, rules::Support::WholeWidth)) {
        const PlacedItem& item = plan.items[wrong->index];
        throw std::runtime_error(fmt::format("the item at column {}, row {} {}", item.x, item.y, wrong->reason));
    }
    for (const PlacedItem& item : plan.items) {
        const ItemRow& row = tables.items.at(item.item);
        // The trap level matters only if a trap is drawn, so lands without one may leave it out.
        if (row.IsTrap() && (plan.trapLevel < 1 || !tables.FindUpgrade(row.rarity, plan.trapLevel))) {
            throw std::runtime_error("no card has that trap level");
        }
    }
    // Levels count from 1 and heroes from 0: ten levels allow 1 to 10, ten hero prices allow 0 to
    // 9.
    if (plan.ownerLevel < 1 || plan.ownerLevel > std::ssize(tables.levels)) throw std::runtime_error("no such level");
    if (plan.hero < 0 || plan.hero >= std::ssize(tables.heroPrices)) throw std::runtime_error("no such hero");
    // The empty test comes before CountPathPoints, which throws on text that is no JSON; its full
    // parse also stops a malformed path at loading.
    if (plan.run.seconds < 1 || plan.run.path.empty() || CountPathPoints(plan.run.path) < 1) {
        throw std::runtime_error("a land needs a time and at least one barrel");
    }
}

std::map<int, LandPlan> ReadFolder(const std::filesystem::path& folder, const Tables& tables, int firstId, int lastId) {
    std::map<int, LandPlan> plans;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Skips the run files beside the lands, whose last extension is .json.
        if (entry.path().extension() != ".land") continue;
        const LandPlan plan = ReadLand(entry.path(), tables);
        // emplace is reached only for an id in range, and it fails if an earlier file has taken
        // that id.
        if (plan.id < firstId || plan.id > lastId || !plans.emplace(plan.id, plan).second) {
            throw std::runtime_error(
                fmt::format("{}: it needs an id of its own from {} to {}", entry.path().string(), firstId, lastId));
        }
    }
    return plans;
}

}  // namespace

LandBook::LandBook(const std::filesystem::path& folder, const Tables& tables)
    : start(ReadLand(folder / "start.land", tables)),
      singles(ReadFolder(folder / "single", tables, 1, kLastSingleId)),
      bots(ReadFolder(folder / "bots", tables, kFirstBotId, kFirstPlayerId - 1)) {
    // Ids are distinct and start at 1 or above, so the highest equals the count exactly when none
    // is missing: 1, 2, 4 gives 4 against 3 and throws.
    if (std::ssize(singles) < kTrainingLevels || singles.rbegin()->first != std::ssize(singles)) {
        throw std::runtime_error((folder / "single").string() + ": the levels must count up from 1 without a gap");
    }
}

LandPlan ReadLand(const std::filesystem::path& file, const Tables& tables) try {
    LandPlan plan;
    Map map;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        // On a line of spaces find_first_not_of returns npos, so erase clears the line and the
        // next test skips it.
        line.erase(0, line.find_first_not_of(' '));
        if (line.empty() || line.starts_with("//")) continue;
        // The bar is looked for first, so a line with one is a row even if it also holds a colon.
        // "3|..AA" puts signs at columns 2 and 3 of row 3.
        if (const std::size_t bar = line.find('|'); bar != std::string::npos) {
            const int row = Parse<int>(line.substr(0, bar));
            if (row < 0 || row >= rules::kGridRows || !map[row].empty()) {
                throw std::runtime_error(fmt::format("row {} is outside the grid or drawn twice", row));
            }
            map[row] = line.substr(bar + 1);
        } else if (const std::size_t colon = line.find(": "); colon != std::string::npos) {
            ReadField(plan, line.substr(0, colon), line.substr(colon + 2));
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is neither a field nor a row", line));
        }
    }
    plan.items = TakeItems(map, tables);
    SortPlatformsFirst(plan.items, tables);

    // x.land may have x.run.json beside it, whose values replace those from the land file; each of
    // them may be absent.
    const auto runFile = std::filesystem::path(file).replace_extension(".run.json");
    if (std::filesystem::exists(runFile)) {
        const Params run = ParseJson(ReadFile(runFile));
        if (run.Has("time")) plan.run.seconds = run.Int("time");
        if (run.Has("path")) plan.run.path = ToJson(run.Object("path"));
        if (run.Has("ghost_data")) plan.run.ghost = run.String("ghost_data");
    }
    // Must follow the run file, which may supply the time or path that the land file lacks.
    Check(plan, tables);
    return plan;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

std::vector<rules::RunSample> PathPoints(const std::string& path) {
    if (path.size() > kMaxPathBytes) throw link::ParamError("the path is too long");
    const Params axes = ParseJson(path);
    // ParseJson reads an empty array as objects, not strings, so a path without points must be
    // recognised before Strings is called.
    if (axes == Params{{"xPos", ParamArray{}}, {"yPos", ParamArray{}}}) return {};
    const auto& xs = axes.Strings("xPos");
    const auto& ys = axes.Strings("yPos");
    if (xs.size() != ys.size()) throw link::ParamError("the path's axes differ");
    std::vector<rules::RunSample> points;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const rules::RunSample point{Parse<float>(xs[i]), Parse<float>(ys[i])};
        // Written as a negation so that NaN, which from_chars accepts as "nan", is refused too,
        // since its comparisons are false. Exactly 200 and -200 pass.
        if (!(std::abs(point.x) <= kMaxPathCoordinate && std::abs(point.y) <= kMaxPathCoordinate))
            throw link::ParamError("the path leaves the land");
        points.push_back(point);
    }
    return points;
}

int CountPathPoints(const std::string& path) { return static_cast<int>(PathPoints(path).size()); }

std::optional<rules::Misplacement> FindMisplacement(std::span<const PlacedItem> items, const Tables& tables,
                                                    rules::Support support) {
    std::vector<rules::Footprint> footprints;
    // One footprint per item in the same order, so the index in the result also fits `items`, as
    // Check relies on.
    for (const PlacedItem& item : items) footprints.push_back(tables.items.at(item.item).At(item.x, item.y));
    return rules::FindMisplacement(footprints, support);
}

// Items keep their order within each group: with platforms P and others o, the order o1 P2 o3 P4
// becomes P2 P4 o1 o3.
void SortPlatformsFirst(std::vector<PlacedItem>& items, const Tables& tables) {
    // The iterator form, since clang's ranges cannot take the subrange that the ranges form returns.
    std::stable_partition(items.begin(), items.end(), [&](const PlacedItem& item) {
        return tables.items.at(item.item).mount == rules::Mount::Platform;
    });
}

}  // namespace zorvers::server
