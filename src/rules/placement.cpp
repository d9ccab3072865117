/*
 * Finds the first item of a layout that leaves the grid, shares a cell with another or lacks its
 * platform. FindMisplacement writes each item's address into a grid of cells, then looks platforms
 * up in that grid. IsInsideGrid must pass before Occupy, which indexes the cells unchecked.
 */
#include "rules/placement.h"

#include <array>

namespace zorvers::rules {
namespace {

using Grid = std::array<std::array<const Footprint*, kGridColumns>, kGridRows>;

bool IsInsideGrid(const Footprint& item) {
    // Subtracting the size keeps a huge x from overflowing, as x + width could. A width of 3 fits
    // up to x = 97.
    return item.x >= 0 && item.y >= 0 && item.x <= kGridColumns - item.width && item.y <= kGridRows - item.height;
}

bool Occupy(Grid& grid, const Footprint& item) {
    for (int row = item.y; row < item.y + item.height; ++row) {
        for (int column = item.x; column < item.x + item.width; ++column) {
            if (grid[row][column]) return false;
            grid[row][column] = &item;
        }
    }
    return true;
}

bool IsCarried(const Grid& grid, const Footprint& item, Support support) {
    if (item.mount != Mount::OnPlatform && item.mount != Mount::UnderPlatform) return true;
    const int row = item.mount == Mount::OnPlatform ? item.y - 1 : item.y + item.height;
    if (row < 0 || row >= kGridRows) return false;
    const auto isPlatform = [&](int column) {
        return grid[row][column] && grid[row][column]->mount == Mount::Platform;
    };
    // Width 4 at x = 10 asks column 12, the right one of the middle two.
    if (support == Support::CentreColumn) return isPlatform(item.x + item.width / 2);
    for (int column = item.x; column < item.x + item.width; ++column) {
        if (!isPlatform(column)) return false;
    }
    return true;
}

}  // namespace

std::optional<Misplacement> FindMisplacement(std::span<const Footprint> items, Support support) {
    Grid grid{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!IsInsideGrid(items[i])) return Misplacement{i, "lies outside the grid"};
        if (!Occupy(grid, items[i])) return Misplacement{i, "overlaps another item"};
    }
    // This needs a second pass because an item may come before its platform in the span.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!IsCarried(grid, items[i], support)) return Misplacement{i, "has no platform to hold it"};
    }
    return std::nullopt;
}

}  // namespace zorvers::rules
