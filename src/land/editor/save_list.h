#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace zorvers {

enum class DefenseActions { Insert, Remove, Update };

/// The edits that the next save will send, in the order in which they happened.
class SaveList {
public:
    void Insert(int landItemId, int itemId, Vec2 tile) {
        records.push_back({DefenseActions::Insert, landItemId, itemId, tile});
    }
    /// Rewrites the item's record if it has one.
    void Update(int landItemId, Vec2 tile);
    /// An item that was never saved leaves no trace.
    void Remove(int landItemId);
    /// Replaces temporary ids by the server's.
    void Rename(const std::map<int, int>& serverIds);

    bool Empty() const { return records.empty(); }
    /// The records as they travel. Empties the list.
    std::vector<std::vector<std::string>> Take();

private:
    struct Record {
        DefenseActions action;
        int landItemId;
        int itemId = 0;
        Vec2 tile;
    };

    std::vector<Record> records;
};

}  // namespace zorvers
