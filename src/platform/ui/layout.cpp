/*
 * Sizes and places rectangles by rules, for all running ones in the layout phase or at once for a
 * single tree through LayoutRule::Apply. Both ways end in ApplyParentsFirst, which relies on a
 * list with parents before children. Group layouts measure their children's present sizes in
 * ContentSize and place them in Arrange, while FitToContent takes that measure, or a graphic's
 * preferred size, for its own object.
 */
#include "platform/ui/layout.h"

#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace zorvers {
namespace {

/// Widths flow down before heights can flow up, and places follow from both.
void ApplyParentsFirst(const std::vector<LayoutRule*>& rules) {
    // The first pass hands down stretched and weighted sizes, so that a wrapped text knows its
    // width when Fit asks for its height. The last pass places the children again by the sizes
    // that Fit left.
    for (LayoutRule* rule : rules) rule->Arrange();
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) (*rule)->Fit();
    for (LayoutRule* rule : rules) rule->Arrange();
}

const EngineTask task{Phase::Layout, [] {
                          for (Canvas* canvas : Roster<Canvas>::Members()) canvas->FitToScreen();
                          // Kept from frame to frame only to spare their memory; each frame fills them afresh.
                          static std::vector<std::pair<int, LayoutRule*>> byDepth;
                          static std::vector<LayoutRule*> rules;
                          byDepth.clear();
                          rules.clear();
                          for (LayoutRule* rule : Roster<LayoutRule>::Members()) {
                              if (rule->IsRunning()) byDepth.emplace_back(rule->Owner().Depth(), rule);
                          }
                          // A parent is less deep than its children, so depth alone puts it first.
                          // Rules of equal depth stay in the roster's order.
                          std::ranges::stable_sort(byDepth, {}, &std::pair<int, LayoutRule*>::first);
                          for (const auto& [depth, rule] : byDepth) rules.push_back(rule);
                          ApplyParentsFirst(rules);
                      }};

}  // namespace

void LayoutRule::OnEnable() { Roster<LayoutRule>::Join(*this); }
void LayoutRule::OnDisable() { Roster<LayoutRule>::Leave(*this); }

void LayoutRule::Apply(Object& root) {
    std::vector<LayoutRule*> rules;
    for (const Ref<LayoutRule>& rule : root.GetAllInChildren<LayoutRule>()) {
        // Enabled, not IsRunning as in the frame's pass, which lets the rules of a hidden tree
        // take part.
        if (rule->Enabled()) rules.push_back(rule.Get());
    }
    ApplyParentsFirst(rules);
}

void GroupLayout::Gather(std::vector<Member>& members) const {
    members.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& child = Owner().Child(i);
        if (!child.Active() || child.IsDestroyed() || !child.HasRect()) continue;
        const auto* item = child.Peek<LayoutItem>();
        // A child without a LayoutItem takes part with weight 0 and so keeps its own length.
        if (!item || !item->ignored) members.push_back({&child, item ? item->weight : 0});
    }
}

Vec2 GroupLayout::ContentOrigin(Vec2 size) const {
    const Vec2 spare = Owner().Ui().Size() - PaddingSize() - size;
    // Alignment counts y upwards but the result counts it downwards, hence the 1 - y. With 40 by
    // 20 to spare and alignment {0.5, 1}, content starts 20 right of the left padding and directly
    // under the top one. Content that is too large makes the spare room negative and sticks out by
    // the same shares.
    return Vec2{padding.left, padding.top} + spare * Vec2{alignment.x, 1 - alignment.y};
}

void GroupLayout::Put(Object& member, Vec2 topLeft, Vec2 size) {
    UiRect& rect = member.Ui();
    const Vec2 pivot = rect.Pivot();
    // Anchors to the parent's top left corner, where y points up, and gives the place of the
    // pivot. A corner of {10, 20}, a size of {100, 40} and a central pivot give {60, -40}.
    rect.Set({0, 1}, {0, 1}, pivot, {topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)}, size);
}

Vec2 LineLayout::ContentSize() const {
    static std::vector<Member> members;
    Gather(members);
    return ContentSizeOf(members);
}

Vec2 LineLayout::ContentSizeOf(const std::vector<Member>& members) const {
    const int along = direction == Direction::Row ? 0 : 1;
    Vec2 size;
    for (const Member& member : members) {
        const Vec2 own = member.object->Ui().Size();
        // A weighted member adds no length, because its length is made from what the others leave.
        // It still counts for the gaps and for the size across.
        if (member.weight == 0) size[along] += own[along];
        size[1 - along] = std::max(size[1 - along], own[1 - along]);
    }
    // Three members have two gaps. The check matters because size() is unsigned, and an empty list
    // would wrap round to a huge number.
    if (!members.empty()) size[along] += spacing * (members.size() - 1);
    return size + PaddingSize();
}

void LineLayout::Arrange() {
    const int along = direction == Direction::Row ? 0 : 1, across = 1 - along;
    // Arrange runs no other layout's code, so one list serves them all in turn.
    static std::vector<Member> members;
    Gather(members);
    // The content is measured in the children's own order, whichever way they are placed.
    const Vec2 content = ContentSizeOf(members) - PaddingSize();
    if (reversed) std::ranges::reverse(members);
    float weights = 0;
    for (const Member& member : members) weights += member.weight;

    const Vec2 room = Owner().Ui().Size() - PaddingSize();
    // With 300 of room, 100 taken by unweighted members and gaps, and weights 1 and 3, the spare
    // 200 is split into 50 and 150. When nothing is spare, weighted members shrink to 0.
    const float spare = std::max(room[along] - content[along], 0.f);
    // Weighted members use up the spare room, so the line then starts at the padding. Otherwise
    // the content as a whole is aligned.
    float pen = ContentOrigin(weights > 0 ? room : content)[along];
    for (const Member& member : members) {
        Vec2 size = member.object->Ui().Size();
        if (stretchAcross) size[across] = room[across];
        if (member.weight > 0) size[along] = spare * member.weight / weights;
        // Worked out for each member, so that members of different sizes are each aligned across
        // the line. Only the part along the line is replaced by the pen.
        Vec2 corner = ContentOrigin(size);
        corner[along] = pen;
        Put(*member.object, corner, size);
        pen += size[along] + spacing;
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // Columns have one gap fewer than cells, so one spacing is added before dividing: a width of
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 keeps rounding errors
    // from losing a column that just fits.
    return std::max(
        1, FloorToInt((Owner().Ui().Width() - PaddingSize().x + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::ContentSize() const {
    static std::vector<Member> members;
    Gather(members);
    const int rows = (static_cast<int>(members.size()) + ColumnCount() - 1) / ColumnCount();
    // Takes off the gap after the last cell. An empty grid has no rows, and its height would be
    // minus one gap without the max.
    return glm::max(Vec2(ColumnCount(), rows) * (cellSize + spacing) - spacing, Vec2{}) + PaddingSize();
}

void GridLayout::Arrange() {
    // The block is aligned with its full number of columns, so a single cell sits in its first
    // column and not in the middle.
    const Vec2 origin = ContentOrigin(ContentSize() - PaddingSize());
    const int across = ColumnCount();
    static std::vector<Member> members;
    Gather(members);
    for (int index = 0; const Member& member : members) {
        const int column = reversed ? across - 1 - index % across : index % across;
        Put(*member.object, origin + Vec2(column, index / across) * (cellSize + spacing), cellSize);
        ++index;
    }
}

void FitToContent::Fit() {
    UiRect& rect = Owner().Ui();
    // A layout goes before a graphic on the same object, so a background does not decide the size
    // of a panel that holds children.
    if (const auto* group = Owner().Peek<GroupLayout>()) {
        const Vec2 content = group->ContentSize();
        rect.SetSize({width ? content.x : rect.Width(), height ? content.y : rect.Height()});
    } else if (auto* graphic = Owner().Peek<Graphic>()) {
        if (width) rect.SetWidth(graphic->PreferredWidth());
        if (height) rect.SetHeight(graphic->PreferredHeight());
    }
}

}  // namespace zorvers
