/*
 * Builds rows, columns, grids and scrolling lists by putting layout components on rectangles from
 * Group. List and GridList both start from Scroller, which makes the masked view and its content,
 * then give that content a layout and a FitToContent. Row, Grid and GridList also pass their
 * object to RunInReadingOrder.
 */
#include "core/ui/kit/kit.h"

namespace zorvers::kit {
namespace {

/// Keeps outlines and badges clear of the mask.
constexpr float kListPadding = 12;

GridLayout& AddGrid(Object& object, Vec2 cellSize, float spacing) {
    GridLayout& grid = object.Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2{spacing};
    return grid;
}

}  // namespace

Object& Row(Object& parent, Name name, const Place& place, float spacing) {
    Object& row = Group(parent, name, place).Add<LineLayout>(LineLayout::Direction::Row, spacing).Owner();
    RunInReadingOrder(row);
    return row;
}

Object& Column(Object& parent, Name name, const Place& place, float spacing) {
    return Group(parent, name, place).Add<LineLayout>(LineLayout::Direction::Column, spacing).Owner();
}

Object& Grid(Object& parent, Name name, const Place& place, Vec2 cellSize, float spacing) {
    Object& grid = AddGrid(Group(parent, name, place), cellSize, spacing).Owner();
    RunInReadingOrder(grid);
    return grid;
}

ListParts Scroller(Object& parent, Name name, const Place& place, Scrolling direction) {
    Object& view = Group(parent, name, place);
    view.Add<Image>().color = kClear;
    view.Add<Mask>();
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.vertical = direction == Scrolling::Vertical;
    // Exactly one of the two axes scrolls.
    scroll.horizontal = !scroll.vertical;
    // The content starts with no length along the scrolling axis, so nothing can be scrolled until
    // its owner or a FitToContent sizes it.
    scroll.content = Group(view, "Content", scroll.vertical ? AlongTop(0) : AlongLeft(0));
    return {scroll, *scroll.content};
}

ListParts List(Object& parent, Name name, const Place& place, Scrolling direction, float spacing) {
    const ListParts list = Scroller(parent, name, place, direction);
    const bool vertical = list.scroll.vertical;
    auto& line =
        list.content.Add<LineLayout>(vertical ? LineLayout::Direction::Column : LineLayout::Direction::Row, spacing);
    line.padding = Insets::All(kListPadding);
    line.stretchAcross = true;
    // A vertical list passes false and true: its height follows the children while its width stays
    // that of the view. A horizontal one does the reverse.
    list.content.Add<FitToContent>(!vertical, vertical);
    return list;
}

ListParts GridList(Object& parent, Name name, const Place& place, Vec2 cellSize, float spacing) {
    const ListParts list = Scroller(parent, name, place);
    AddGrid(list.content, cellSize, spacing).padding = Insets::All(kListPadding);
    RunInReadingOrder(list.content);
    // Only the height grows, as Scroller was left at its vertical default.
    list.content.Add<FitToContent>(false, true);
    return list;
}

}  // namespace zorvers::kit
