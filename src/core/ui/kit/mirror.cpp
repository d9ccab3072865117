#include "core/services/localization_manager.h"
#include "core/ui/kit/kit.h"

namespace zorvers::kit {
namespace {

/// Lays its object out in the reading order of the player's language: a row from its start, or the children of a
/// panel about its vertical middle. It waits until its object is built, so that whatever a screen moved or added after
/// the part was made turns with it, and turns back after a change of language for what is kept across scenes.
class ReadingDirection : public Component {
public:
    enum class Kind { Row, Panel };
    explicit ReadingDirection(Kind kind) : kind(kind) {}

    /// From now on it stays as it was built.
    void Fix() {
        fixed = true;
        if (const Ref<LineLayout> line = Owner().Get<LineLayout>()) line->reversed = false;
    }

    void Apply() {
        if (fixed) return;
        const bool fromTheRight = LocalizationManager::RightToLeft;
        if (std::exchange(turned, fromTheRight) == fromTheRight) return;
        if (kind == Kind::Row) {
            if (const Ref<LineLayout> line = Owner().Get<LineLayout>()) line->reversed = fromTheRight;
            return;
        }
        for (const Ref<Object>& child : Owner().Children()) Mirror(*child);
    }

private:
    void OnCreate() override { Apply(); }

    static void Mirror(Object& child) {
        UiRect& rect = child.Ui();
        const Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
        const Vec2 position = rect.AnchoredPosition();
        rect.Set({1 - max.x, min.y}, {1 - min.x, max.y}, {1 - pivot.x, pivot.y}, {-position.x, position.y},
                 rect.SizeDelta());
        if (const Ref<Text> text = child.Get<Text>()) text->alignment.x = 1 - text->alignment.x;
    }

    Kind kind;
    bool turned = false, fixed = false;
};

}  // namespace

void MirrorWhenReadFromRight(Object& object) { object.Add<ReadingDirection>(ReadingDirection::Kind::Panel); }

void RunInReadingOrder(Object& row) { row.Add<ReadingDirection>(ReadingDirection::Kind::Row); }

void KeepLeftToRight(Object& row) {
    if (const Ref<ReadingDirection> direction = row.Get<ReadingDirection>()) direction->Fix();
}

void FollowReadingDirection(Object& root) {
    for (const Ref<ReadingDirection>& part : root.GetAllInChildren<ReadingDirection>()) part->Apply();
}

}  // namespace zorvers::kit
