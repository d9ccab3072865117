/*
 * Keeps a list of asks, one for each component that wants the HUD away, and derives from it what
 * is hidden. `Hide` and `Show` change the list and then call `Apply`, which has the HUD's owners
 * look at it again. A task in the input phase drops the asks of screens that have gone, so a
 * forgotten `Show` cannot keep the HUD hidden.
 */
#include "castle/hud.h"

#include <algorithm>

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

struct Asked {
    Ref<Component> by;
    hud::Ask ask;
    std::int64_t frame = 0;
};

// In the order of asking, with at most one entry for a component.
std::vector<Asked> asks;
/// The editor whose controls the asks have taken away, to be given back once they are withdrawn.
Ref<UIManagerDefense> editorHidden;
const ResetAtLaunch statics{asks};

bool EditorControlsAsked() {
    return std::ranges::any_of(asks, [](const Asked& each) { return each.ask.editorControls; });
}

void Apply(bool fade) {
    if (UIManager::instance) UIManager::instance->ShowAsAsked(fade);
    if (OverlayButtons::Instance) OverlayButtons::Instance->ShowAsAsked();
    const bool editing = UIManagerDefense::instance && !Castle::instance && Database::PlayerMode == PlayerMode::Edit;
    if (EditorControlsAsked()) {
        // `editorHidden` also serves as a flag: while it is set, further asks do not hide the
        // editor's controls again.
        if (editing && !editorHidden) {
            editorHidden = UIManagerDefense::instance;
            editorHidden->HideOverlay();
        }
    } else if (const Ref<UIManagerDefense> editor = std::exchange(editorHidden, {})) {
        // The reference was emptied before this call, so one hiding is undone once. An editor
        // destroyed meanwhile leaves it empty and nothing is shown.
        editor->ShowOverlay();
    }
}

/// What is no longer shown, or no longer there, asks for nothing.
void DropWhatIsHidden() {
    const std::size_t before = asks.size();
    std::erase_if(asks, [](const Asked& each) {
        // A screen may ask before it is active. An ask from frame 100 survives the check in that
        // frame and is dropped in frame 101 if its screen is still inactive.
        return !each.by || (each.frame < Time::FrameCount() && !each.by->Owner().ActiveInTree());
    });
    if (asks.size() != before) Apply(false);
}

const EngineTask hiddenAskers{Phase::Input, DropWhatIsHidden};

}  // namespace

void hud::Hide(const Component& by, Ask ask) {
    // Removing the earlier ask first moves a component that asks again to the end of the order.
    std::erase_if(asks, [&](const Asked& each) { return each.by == &by; });
    asks.push_back({const_cast<Component&>(by), ask, Time::FrameCount()});
    Apply(ask.fade);
}

void hud::Show(const Component& by) {
    const std::size_t before = asks.size();
    std::erase_if(asks, [&](const Asked& each) { return !each.by || each.by == &by; });
    // Withdrawing an ask that was never made changes nothing, so nothing is applied.
    if (asks.size() != before) Apply(false);
}

void hud::Set(const Component& by, bool hidden, Ask ask) {
    if (hidden)
        Hide(by, ask);
    else
        Show(by);
}

bool hud::Hidden() {
    return std::ranges::any_of(asks, [](const Asked& each) { return each.by && !each.ask.onlyResources; });
}

bool hud::ResourcesHidden() {
    return std::ranges::any_of(asks, [](const Asked& each) { return static_cast<bool>(each.by); });
}

bool hud::HiddenBy(const Component& by) {
    return std::ranges::any_of(asks, [&](const Asked& each) { return each.by == &by; });
}

// The pointers are plain ones and do not keep the components alive.
std::vector<const Component*> hud::Askers() {
    std::vector<const Component*> askers;
    for (const Asked& each : asks) {
        if (each.by) askers.push_back(each.by.Get());
    }
    return askers;
}

}  // namespace zorvers
