#include "core/ui/modal.h"

#include <deque>
#include <vector>

#include "castle/castle.h"
#include "core/ui/dialog_base.h"
#include "core/ui/dialog_message.h"
#include "land/editor/defense.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

/// A dialog that waits for the screen opens this long after the last cover closed, once that one has faded.
constexpr float kPauseBeforeWaiting = 0.4f;

struct Cover {
    Ref<Component> by;
    Covers scenes;
};

struct Waiting {
    Ref<Component> asker;
    std::function<void()> open;
};

/// In the order of their opening.
std::vector<Cover> covers;
std::deque<Waiting> waiting;
/// An opening or closing uses up that frame's Back key.
std::int64_t changedInFrame = -1;
float freeSince = 0;
const ResetAtLaunch statics{covers, waiting, changedInFrame, freeSince};

bool Has(Covers scenes, Covers scene) { return (static_cast<int>(scenes) & static_cast<int>(scene)) != 0; }

void Update() {
    std::erase_if(covers, [](const Cover& cover) { return !cover.by; });
    Castle::isModalShow = std::ranges::any_of(covers, [](const Cover& c) { return Has(c.scenes, Covers::Castle); });
    Defense::isModalShow = std::ranges::any_of(covers, [](const Cover& c) { return Has(c.scenes, Covers::Editor); });
}

/// Only the dialog on top shows its close button; the message box is on top whenever it is open.
void UncoverTopDialog() {
    std::vector<DialogBase*> dialogs;
    for (const Cover& cover : covers) {
        if (auto* dialog = dynamic_cast<DialogBase*>(cover.by.Get())) dialogs.push_back(dialog);
    }
    const auto box = std::ranges::find(dialogs, DialogMessage::instance.Get());
    DialogBase* top = box != dialogs.end() ? *box : dialogs.empty() ? nullptr : dialogs.back();
    for (DialogBase* dialog : dialogs) dialog->SetCovered(dialog != top);
}

void Changed() {
    changedInFrame = Time::FrameCount();
    Update();
    UncoverTopDialog();
    if (covers.empty()) freeSince = Time::RealNow();
}

const Component* Topmost() {
    const Component* top = nullptr;
    for (const Cover& cover : covers) {
        if (!cover.by || !cover.by->Owner().ActiveInTree()) continue;
        top = cover.by.Get();
        if (cover.by == DialogMessage::instance) break;
    }
    return top;
}

void OpenWhatWaits() {
    std::erase_if(waiting, [](const Waiting& next) { return !next.asker; });
    if (waiting.empty() || !modal::Free() || Time::RealNow() < freeSince + kPauseBeforeWaiting) return;
    const Waiting next = std::move(waiting.front());
    waiting.pop_front();
    next.open();
}

/// A screen that hands over to the next one hides without closing, and so does one switched off with what holds it:
/// what is no longer shown covers nothing from the next frame on.
void DropWhatIsHidden() {
    const std::size_t before = covers.size();
    std::erase_if(covers, [](const Cover& cover) {
        if (cover.by && cover.by->Owner().ActiveInTree()) return false;
        if (auto* dialog = dynamic_cast<DialogBase*>(cover.by.Get())) dialog->SetCovered(false);
        return true;
    });
    if (covers.size() == before) return Update();
    if (covers.empty()) freeSince = Time::RealNow();
    Update();
    UncoverTopDialog();
}

const EngineTask hiddenCovers{Phase::Input, DropWhatIsHidden};
const EngineTask waitingOpenings{Phase::Timeline, OpenWhatWaits};

}  // namespace

void modal::Open(const Component& cover, Covers scenes) {
    std::erase_if(covers, [&](const Cover& other) { return other.by == &cover; });
    covers.push_back({const_cast<Component&>(cover), scenes});
    Changed();
}

void modal::Close(const Component& cover) {
    if (auto* dialog = dynamic_cast<DialogBase*>(const_cast<Component*>(&cover))) dialog->SetCovered(false);
    std::erase_if(covers, [&](const Cover& other) { return other.by == &cover; });
    Changed();
}

void modal::Set(const Component& cover, bool open, Covers scenes) {
    if (open)
        Open(cover, scenes);
    else
        Close(cover);
}

bool modal::IsOpen(const Component& cover) {
    return std::ranges::any_of(covers, [&](const Cover& other) { return other.by == &cover; });
}

bool modal::Free() {
    Update();
    return covers.empty();
}

void modal::Refresh() { Update(); }

bool modal::BackPressed(const Component& cover) {
    return Input::BackPressed() && changedInFrame != Time::FrameCount() && Topmost() == &cover;
}

bool modal::BackPressedWithNothingOpen() {
    return Input::BackPressed() && changedInFrame != Time::FrameCount() && !Topmost();
}

void modal::OpenWhenFree(const Component& asker, std::function<void()> open) {
    if (waiting.empty() && Free()) return open();
    waiting.push_back({const_cast<Component&>(asker), std::move(open)});
}

}  // namespace zorvers
