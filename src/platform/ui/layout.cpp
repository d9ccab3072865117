#include "platform/ui/layout.h"

#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace zorvers {
namespace {

int Depth(const Object& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

float WeightOf(const Object& member) {
    const auto* item = member.Peek<LayoutItem>();
    return item ? item->weight : 0;
}

/// Widths flow down before heights can flow up, and places follow from both.
void ApplyParentsFirst(const std::vector<LayoutRule*>& rules) {
    for (LayoutRule* rule : rules) rule->Arrange();
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) (*rule)->Fit();
    for (LayoutRule* rule : rules) rule->Arrange();
}

const EngineTask task{Phase::Layout, [] {
                          for (Canvas* canvas : Roster<Canvas>::Members()) canvas->FitToScreen();
                          std::vector<std::pair<int, LayoutRule*>> byDepth;
                          for (LayoutRule* rule : Roster<LayoutRule>::Members()) {
                              if (rule->IsRunning()) byDepth.emplace_back(Depth(rule->Owner()), rule);
                          }
                          std::ranges::stable_sort(byDepth, {}, &std::pair<int, LayoutRule*>::first);
                          std::vector<LayoutRule*> rules;
                          rules.reserve(byDepth.size());
                          for (const auto& [depth, rule] : byDepth) rules.push_back(rule);
                          ApplyParentsFirst(rules);
                      }};

}  // namespace

void LayoutRule::OnEnable() { Roster<LayoutRule>::Join(*this); }
void LayoutRule::OnDisable() { Roster<LayoutRule>::Leave(*this); }

void LayoutRule::Apply(Object& root) {
    std::vector<LayoutRule*> rules;
    for (const Ref<LayoutRule>& rule : root.GetAllInChildren<LayoutRule>()) {
        if (rule->Enabled()) rules.push_back(rule.Get());
    }
    ApplyParentsFirst(rules);
}

std::vector<Object*> GroupLayout::Members() const {
    std::vector<Object*> members;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& child = Owner().Child(i);
        if (!child.Active() || child.IsDestroyed() || !child.HasRect()) continue;
        if (const auto* item = child.Peek<LayoutItem>(); !item || !item->ignored) members.push_back(&child);
    }
    return members;
}

Vec2 GroupLayout::ContentOrigin(Vec2 size) const {
    const Vec2 spare = Owner().Ui().Size() - PaddingSize() - size;
    return Vec2{padding.left, padding.top} + spare * Vec2{alignment.x, 1 - alignment.y};
}

void GroupLayout::Put(Object& member, Vec2 topLeft, Vec2 size) {
    UiRect& rect = member.Ui();
    const Vec2 pivot = rect.Pivot();
    rect.Set({0, 1}, {0, 1}, pivot, {topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)}, size);
}

Vec2 LineLayout::ContentSize() const {
    const int along = direction == Direction::Row ? 0 : 1;
    const std::vector<Object*> members = Members();
    Vec2 size;
    for (Object* member : members) {
        if (WeightOf(*member) == 0) size[along] += member->Ui().Size()[along];
        size[1 - along] = std::max(size[1 - along], member->Ui().Size()[1 - along]);
    }
    if (!members.empty()) size[along] += spacing * (members.size() - 1);
    return size + PaddingSize();
}

void LineLayout::Arrange() {
    const int along = direction == Direction::Row ? 0 : 1, across = 1 - along;
    std::vector<Object*> members = Members();
    if (reversed) std::ranges::reverse(members);
    float weights = 0;
    for (const Object* member : members) weights += WeightOf(*member);

    const Vec2 room = Owner().Ui().Size() - PaddingSize();
    const Vec2 content = ContentSize() - PaddingSize();
    const float spare = std::max(room[along] - content[along], 0.f);
    float pen = ContentOrigin(weights > 0 ? room : content)[along];
    for (Object* member : members) {
        Vec2 size = member->Ui().Size();
        if (stretchAcross) size[across] = room[across];
        if (const float weight = WeightOf(*member); weight > 0) size[along] = spare * weight / weights;
        Vec2 corner = ContentOrigin(size);
        corner[along] = pen;
        Put(*member, corner, size);
        pen += size[along] + spacing;
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    return std::max(
        1, FloorToInt((Owner().Ui().Width() - PaddingSize().x + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::ContentSize() const {
    const int rows = (static_cast<int>(Members().size()) + ColumnCount() - 1) / ColumnCount();
    return glm::max(Vec2(ColumnCount(), rows) * (cellSize + spacing) - spacing, Vec2{}) + PaddingSize();
}

void GridLayout::Arrange() {
    const Vec2 origin = ContentOrigin(ContentSize() - PaddingSize());
    const int across = ColumnCount();
    for (int index = 0; Object * member : Members()) {
        const int column = reversed ? across - 1 - index % across : index % across;
        Put(*member, origin + Vec2(column, index / across) * (cellSize + spacing), cellSize);
        ++index;
    }
}

void FitToContent::Fit() {
    UiRect& rect = Owner().Ui();
    if (const auto* group = Owner().Peek<GroupLayout>()) {
        const Vec2 content = group->ContentSize();
        rect.SetSize({width ? content.x : rect.Width(), height ? content.y : rect.Height()});
    } else if (auto* graphic = Owner().Peek<Graphic>()) {
        if (width) rect.SetWidth(graphic->PreferredWidth());
        if (height) rect.SetHeight(graphic->PreferredHeight());
    }
}

}  // namespace zorvers
