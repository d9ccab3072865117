#include "core/services/localization_manager.h"
#include "core/ui/kit/kit.h"

namespace zorvers::kit {
namespace {

/// Lays its object out in the reading order of the player's language: a row or a grid from its start, the children of
/// a panel about its vertical middle, or the object itself within its parent. A bar on the object fills from where
/// reading starts, and an arrow on it turns to point the way that reading goes. It waits until its object is built, so
/// that whatever a screen moved or added after the part was made turns with it, and turns back after a change of
/// language for what is kept across scenes.
class ReadingDirection : public Component {
public:
    /// What turns; a part may do several of these at once.
    enum Way : unsigned { kRow = 1, kChildren = 2, kPlace = 4, kGauge = 8, kFace = 16 };
    explicit ReadingDirection(Way way) : ways(way) {}

    bool MovesItself() const { return (ways & kPlace) != 0; }

    /// From now on it stays as it was built.
    void Fix() {
        Turn(false);
        fixed = true;
    }

    /// A part that already follows the reading direction is now to follow it in another way too.
    void Also(Way way) {
        const bool wasTurned = turned;
        Turn(false);
        ways |= way;
        Turn(wasTurned);
    }

    void Apply() {
        if (!fixed && (ways != kFace || !InAKeptPart())) Turn(LocalizationManager::RightToLeft);
    }

private:
    void OnCreate() override { Apply(); }

    /// An arrow within a part kept left to right, such as a step from one level to the next, keeps pointing its way.
    bool InAKeptPart() const {
        for (Ref<Object> above = Owner().Parent(); above; above = above->Parent()) {
            if (const auto* direction = above->Peek<ReadingDirection>(); direction && direction->fixed) return true;
        }
        return false;
    }

    void Turn(bool fromTheRight) {
        if (std::exchange(turned, fromTheRight) == fromTheRight) return;
        if (ways & kGauge) {
            if (const Ref<Slider> bar = Owner().Get<Slider>()) {
                bar->reversed = fromTheRight;
                bar->SetValue(bar->Value());
                // Some bars show their share by the fill's own amount instead.
                if (bar->fill)
                    if (const Ref<Image> fill = bar->fill->Get<Image>()) fill->fillsFromTheEnd = fromTheRight;
            }
            if (const Ref<Image> image = Owner().Get<Image>()) image->fillsFromTheEnd = fromTheRight;
        }
        if (ways & kRow) {
            // A row that hangs from one side hangs from the other.
            if (const Ref<LineLayout> line = Owner().Get<LineLayout>()) {
                line->reversed = fromTheRight;
                if (line->direction == LineLayout::Direction::Row) line->alignment.x = 1 - line->alignment.x;
            }
            if (const Ref<GridLayout> grid = Owner().Get<GridLayout>()) {
                grid->reversed = fromTheRight;
                grid->alignment.x = 1 - grid->alignment.x;
            }
            if (const Ref<ScrollView> strip = Owner().Get<ScrollView>()) strip->reversed = fromTheRight;
        }
        if (ways & kChildren) {
            for (const Ref<Object>& child : Owner().Children()) {
                // A part that moves on its own, such as a close button, is not moved twice.
                const Ref<ReadingDirection> own = child->Get<ReadingDirection>();
                if (!own || !own->MovesItself()) Mirror(*child);
            }
        }
        if (ways & kPlace) Mirror(Owner());
        if (ways & kFace) {
            Vec3 scale = Owner().LocalScale();
            scale.x = -scale.x;
            Owner().SetLocalScale(scale);
        }
    }

    static void Mirror(Object& child) {
        UiRect& rect = child.Ui();
        const Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
        const Vec2 position = rect.AnchoredPosition();
        rect.Set({1 - max.x, min.y}, {1 - min.x, max.y}, {1 - pivot.x, pivot.y}, {-position.x, position.y},
                 rect.SizeDelta());
        if (const Ref<Text> text = child.Get<Text>()) text->alignment.x = 1 - text->alignment.x;
        // A part tilted towards one side tilts towards the other.
        Quat turn = child.LocalRotation();
        if (turn.y != 0 || turn.z != 0) {
            turn.y = -turn.y;
            turn.z = -turn.z;
            child.SetLocalRotation(turn);
        }
    }

    unsigned ways;
    bool turned = false, fixed = false;
};

void Follow(Object& object, ReadingDirection::Way way) {
    if (const Ref<ReadingDirection> direction = object.Get<ReadingDirection>())
        direction->Also(way);
    else
        object.Add<ReadingDirection>(way);
}

}  // namespace

void MirrorWhenReadFromRight(Object& object) { Follow(object, ReadingDirection::kChildren); }

void MoveWhenReadFromRight(Object& object) { Follow(object, ReadingDirection::kPlace); }

void PointInReadingDirection(Object& icon) { Follow(icon, ReadingDirection::kFace); }

void RunInReadingOrder(Object& row) { Follow(row, ReadingDirection::kRow); }

void FillInReadingOrder(Object& bar) { Follow(bar, ReadingDirection::kGauge); }

void KeepLeftToRight(Object& part) {
    if (const Ref<ReadingDirection> direction = part.Get<ReadingDirection>()) direction->Fix();
}

void FollowReadingDirection(Object& root) {
    for (const Ref<ReadingDirection>& part : root.GetAllInChildren<ReadingDirection>()) part->Apply();
}

}  // namespace zorvers::kit
