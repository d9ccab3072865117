#include <algorithm>
#include <tuple>

#include "platform/link/frame.h"
#include "server/attack.h"
#include "server/extensions/extensions.h"
#include "server/production.h"
#include "server/recording.h"
#include "server/records.h"
#include "server/text.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

using Layout = std::vector<PlacedItem>;

constexpr std::size_t kMaxLandItems = 500;
/// Records of earlier saves that a connection keeps for a save that is sent again; past this it forgets them all.
constexpr std::size_t kRememberedSaveRecords = 4096;
constexpr int kValidationSeconds = 600;
/// A land needs a barrel, so a run too quick to leave a point gets one in front of the bank.
constexpr const char* kShortestPath = R"({"xPos":["49.00"],"yPos":["7.50"]})";

Land& OwnLand(Call& call) {
    Require(call.in.Int("user_land_id") == call.Me().id, "not your land");
    return call.Me().land;
}

Params GetData(Call& call) {
    Land& land = OwnLand(call);
    Account& me = call.Me();
    if (const LandUse use = FindVisitor(call, me.id); use != LandUse::Free) {
        throw Refusal(use == LandUse::Attacked ? "land is UnderAttack" : "land is UnderView");
    }
    FillTraps(me, call.tables, call.now);
    std::map<int, int> shown;
    for (const PlacedItem& placed : land.items) {
        if (call.tables.items.at(placed.item).IsTrap()) shown[placed.id] = placed.elixir;
    }
    call.session.shownTraps = std::move(shown);
    ParamArray validated = ItemRecords(land.items);
    for (const Body& body : land.bodies) {
        const PlacedItem marker{body.id, call.tables.deadBodyItem, body.x, body.y};
        validated.push_back(
            ItemRecords({&marker, 1}).front().Put("meta", ToJson({{"collectable", body.gold}, {"name", body.name}})));
    }
    Params record = LandRecord(call, me.id, land.hasDraft ? "Invalid" : "Valid", StoredRun(call, me.id));
    return {{"landData", record.Merge({{"elixir_barrel", land.barrelElixir}, {"code", me.landCode}})},
            {"path", Params{{"validatedItems", validated}, {"notValidatedItems", ItemRecords(land.draft)}}}};
}

int Number(const std::string& text) {
    const auto number = ParseInt(text);
    Require(number.has_value(), "bad action");
    return *number;
}

PlacedItem Build(Call& call, int itemId, int x, int y) {
    Account& me = call.Me();
    const ItemRow* item = call.tables.FindItem(itemId);
    Require(item && itemId != call.tables.deadBodyItem, "unknown item");
    Require(!item->IsTrap() || me.cards.contains(itemId), "not unlocked");
    Pay(me, item->currency, item->price);
    return {++me.land.lastItemId, itemId, x, y};
}

/// Applies the editor's records and returns the ids of the new items under their temporary ids.
Params ApplyActions(Call& call, Layout& layout) {
    Params newIds;
    std::size_t replied = 0;
    // Kept apart until the end, so that a temporary id is never mistaken for the id of an item.
    Layout built;
    const auto find = [&](int id) -> PlacedItem* {
        for (Layout* items : {&layout, &built}) {
            if (const auto placed = std::ranges::find(*items, id, &PlacedItem::id); placed != items->end())
                return &*placed;
        }
        return nullptr;
    };
    std::map<int, int>& savedItems = call.session.savedItems.Edit();
    std::set<int>& removedItems = call.session.removedItems.Edit();
    if (savedItems.size() + removedItems.size() > kRememberedSaveRecords) {
        savedItems.clear();
        removedItems.clear();
    }
    for (const auto& action : call.in.Rows("actions")) {
        const auto is = [&](const char* verb, std::size_t size) { return action.size() == size && action[0] == verb; };
        const bool inserts = is("Insert", 5);
        Require(inserts || is("Update", 4) || is("Remove", 2), "bad action");
        const int given = Number(action[1]);
        const auto saved = savedItems.find(given);
        if (inserts) {
            // The reply has a key for each, and two more.
            Require(++replied + 2 < link::kMaxObjectKeys, "too many items");
            if (saved == savedItems.end()) {
                built.push_back(Build(call, Number(action[2]), Number(action[3]), Number(action[4])));
                newIds.Put(std::to_string(given), built.back().id);
                savedItems[given] = built.back().id;
                continue;
            }
            newIds.Put(std::to_string(given), saved->second);
        }
        // A save sent again after a lost reply carries what an earlier one has done already: an item that it built is
        // only moved, and one that it removed is gone. Later records may name an item by its temporary id.
        const int id = saved == savedItems.end() ? given : saved->second;
        PlacedItem* placed = find(id);
        if (!placed) {
            Require(removedItems.contains(id), "unknown item");
        } else if (action[0] == "Remove") {
            removedItems.insert(id);
            for (Layout* items : {&layout, &built})
                std::erase_if(*items, [&](const PlacedItem& item) { return item.id == id; });
        } else {
            const std::size_t x = inserts ? 3 : 2;
            placed->x = Number(action[x]);
            placed->y = Number(action[x + 1]);
        }
    }
    layout.insert(layout.end(), built.begin(), built.end());
    return newIds;
}

/// What a run depends on: everything but the decorations.
auto Course(const Layout& layout, const Tables& tables) {
    std::set<std::tuple<int, int, int>> course;
    for (const PlacedItem& placed : layout) {
        if (tables.items.at(placed.item).kind != "Decorative") course.emplace(placed.item, placed.x, placed.y);
    }
    return course;
}

/// Makes `layout` the land that attackers get. Traps that were already there keep their elixir.
void Promote(Land& land, Layout layout, Time now) {
    for (PlacedItem& placed : layout) {
        const auto old = std::ranges::find(land.items, placed.id, &PlacedItem::id);
        placed.elixir = old == land.items.end() ? 0 : old->elixir;
        placed.filledAt = old == land.items.end() ? now : old->filledAt;
    }
    land.items = std::move(layout);
    land.draft.clear();
    land.hasDraft = false;
}

Params Save(Call& call) {
    Land& land = OwnLand(call);
    const Layout& before = land.hasDraft ? land.draft : land.items;
    Layout layout = before;
    Params reply = ApplyActions(call, layout);
    Require(layout.size() <= kMaxLandItems, "too many items");
    Require(!FindMisplacement(layout, call.tables, rules::Support::CentreColumn), "bad placement");
    SortPlatformsFirst(layout, call.tables);
    const bool modified = Course(layout, call.tables) != Course(before, call.tables);
    if (modified || land.hasDraft) {
        for (PlacedItem& placed : layout) placed.elixir = 0;
        land.draft = std::move(layout);
        land.hasDraft = true;
    } else {
        Promote(land, std::move(layout), call.now);
    }
    // The client numbers its saves, and only the answer to the last one it sent ends its wait. After an answer that
    // was lost, "modified" tells of this save alone, and "draft" whether the land has become one.
    if (call.in.Has("save")) reply.Put("save", call.in.Int("save"));
    return reply.Put("modified", modified).Put("draft", land.hasDraft);
}

Params Validate(Call& call) {
    Land& land = OwnLand(call);
    Require(land.hasDraft, "land is Valid");
    auto room = call.MyLevel().trapLimits;
    for (const PlacedItem& placed : land.draft) {
        const int rarity = call.tables.items.at(placed.item).rarity;
        Require(rarity == 0 || --room[rarity - 1] >= 0, "too many traps");
    }
    const std::string& path = call.in.String("path");
    const std::string& ghost = call.in.String("validation_data");
    // Attackers get the land's time and its barrels from this run, so it must have been one.
    const auto run = UnpackRun(ghost);
    Require(run && rules::CheckRun(run->samples, true, kValidationSeconds) == rules::RunFault::None,
            "run not believed");
    const int seconds = call.in.Int("time");
    Require(seconds <= kValidationSeconds && seconds + rules::kSlackSeconds >= rules::RunSeconds(run->samples.size()),
            "run not believed");
    const auto barrels = PathPoints(path);
    Require(std::ranges::all_of(barrels, [&](rules::RunSample barrel) { return rules::Passes(run->samples, barrel); }),
            "run not believed");
    call.db.Run("UPDATE land_runs SET seconds = ?, path = ?, ghost = ? WHERE land = ?",
                {std::max(seconds, 1), barrels.empty() ? kShortestPath : path, ghost, call.Me().id});
    Promote(land, land.draft, call.now);
    return {};
}

Params CollectLandElixirBarrel(Call& call) {
    Land& land = OwnLand(call);
    const int taken = EarnElixir(call.Me(), call.tables, land.barrelElixir);
    land.barrelElixir -= taken;
    return {{"elixir", taken}};
}

/// A player's own land is never locked, since attackers run on a copy; there is nothing to release.
Params LeftDefense(Call&) { return {}; }

}  // namespace

Extension DefenseDataExtension() {
    return {"DefenseData",
            Zone::Game,
            "CMD",
            {{"GetData", GetData, "DefenseData"},
             {"Save", Save, "SaveDefense"},
             {"Validate", Validate, "ValidateDefense"},
             {"CollectLandElixirBarrel", CollectLandElixirBarrel, "CollectLandElixirBarrelDefense"},
             {.name = "LeftDefense", .handle = LeftDefense, .silent = true}}};
}

}  // namespace zorvers::server
