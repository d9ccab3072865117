/*
 * Folds the editor's edits into a list of records and turns that list into rows of text. Update
 * and Remove look at what is already listed before they add anything, and Take hands over the rows
 * and leaves the list empty.
 */
#include "land/editor/save_list.h"

#include <utility>

#include "core/data/enums.h"

namespace zorvers {

void SaveList::Update(int landItemId, Vec2 tile) {
    const auto record = std::ranges::find(records, landItemId, &Record::landItemId);
    // The record keeps its action: an insert at (2, 3) that is then moved to (5, 3) stays one
    // insert, now at (5, 3).
    if (record != records.end())
        record->tile = tile;
    else
        records.push_back({DefenseActions::Update, landItemId, 0, tile});
}

void SaveList::Remove(int landItemId) {
    const auto inserts = [&](const Record& record) {
        return record.action == DefenseActions::Insert && record.landItemId == landItemId;
    };
    if (std::erase_if(records, inserts) == 0) records.push_back({DefenseActions::Remove, landItemId});
}

void SaveList::Rename(const std::map<int, int>& serverIds) {
    for (Record& record : records) {
        if (const auto id = serverIds.find(record.landItemId); id != serverIds.end()) record.landItemId = id->second;
    }
}

std::vector<std::vector<std::string>> SaveList::Take() {
    std::vector<std::vector<std::string>> rows;
    for (const Record& record : std::exchange(records, {})) {
        auto& row =
            rows.emplace_back(std::vector{std::string{NameOf(record.action)}, std::to_string(record.landItemId)});
        if (record.action == DefenseActions::Insert) row.push_back(std::to_string(record.itemId));
        // Rows differ in length: a removal has two fields, an update four and an insert five.
        if (record.action == DefenseActions::Remove) continue;
        row.push_back(std::to_string(RoundToInt(record.tile.x)));
        row.push_back(std::to_string(RoundToInt(record.tile.y)));
    }
    return rows;
}

}  // namespace zorvers
