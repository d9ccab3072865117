#include "core/services/localization_manager.h"
#include "core/ui/kit/kit.h"

namespace zorvers::kit {
namespace {

/// Waits until its object is built, so that whatever a screen moved or added after the part was made turns with it.
class MirrorForReading : public Component {
    void OnCreate() override {
        if (LocalizationManager::RightToLeft) {
            for (const Ref<Object>& child : Owner().Children()) Mirror(*child);
        }
        DestroyComponent();
    }

    static void Mirror(Object& child) {
        UiRect& rect = child.Ui();
        const Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
        const Vec2 position = rect.AnchoredPosition();
        rect.Set({1 - max.x, min.y}, {1 - min.x, max.y}, {1 - pivot.x, pivot.y}, {-position.x, position.y},
                 rect.SizeDelta());
        if (const Ref<Text> text = child.Get<Text>()) text->alignment.x = 1 - text->alignment.x;
    }
};

}  // namespace

void MirrorWhenReadFromRight(Object& object) { object.Add<MirrorForReading>(); }

}  // namespace zorvers::kit
