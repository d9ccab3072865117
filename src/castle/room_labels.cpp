#include "castle/room_labels.h"

#include <vector>

#include "castle/castle.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "castle/ui_manager.h"
#include "core/ui/localize_text.h"
#include "platform/base/math.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "tutorial/tutorial_progress.h"

namespace zorvers {
namespace {

/// A label fades in and out over about a sixth of a second.
constexpr float kFadePerSecond = 6;
/// How often the labels' places are looked at again, in seconds of real time.
constexpr float kLookEvery = 0.1f;

/// How much of an object shows, after the fading groups above it.
float Shown(const Object& object) {
    if (!object.ActiveInTree()) return 0;
    float alpha = 1;
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

/// The counters that lie over the castle now: the bars of the HUD and the lessons' progress.
std::vector<Rect> Counters() {
    std::vector<Rect> counters;
    const auto add = [&](Object& object) {
        if (Shown(object) > 0.05f) counters.push_back(Canvas::ScreenRect(object));
    };
    if (const Ref<UIManager> hud = UIManager::instance) {
        for (const Ref<Slider>& bar : hud->Owner().GetAllInChildren<Slider>()) add(bar->Owner());
    }
    if (const Ref<TutorialProgress> progress = Object::FindByType<TutorialProgress>()) add(progress->Owner());
    return counters;
}

bool Clear(const Rect& label, const std::vector<Rect>& counters) {
    const Vec2 screen = Engine::ScreenSize();
    if (label.min.x < 0 || label.min.y < 0 || label.max.x > screen.x || label.max.y > screen.y) return false;
    return std::ranges::none_of(counters, [&](const Rect& counter) { return !counter.Intersection(label).Empty(); });
}

}  // namespace

void RoomLabels::Look() {
    labels.clear();
    const Ref<Castle> castle = Castle::instance;
    if (!castle || !castle->RoomsRoot) return;
    const std::vector<Rect> counters = Counters();
    for (const Ref<Room>& room : castle->RoomsRoot->GetAllInChildren<Room>()) {
        if (!room->roomInfoUI || !room->roomInfoUI->TxtUnlockInfo) continue;
        Object& label = room->roomInfoUI->TxtUnlockInfo->Owner();
        if (!label.ActiveInTree()) continue;
        CanvasGroup& group = label.GetOrAdd<CanvasGroup>();
        group.blocksPointer = false;
        labels.push_back({group, Clear(Canvas::ScreenRect(label), counters) ? 1.f : 0.f});
    }
    // With a room selected, the bars and bubbles of the others step back: close up they stand cut by the screen's
    // edge or behind the selected room's commands.
    for (const Ref<Room>& room : castle->RoomsRoot->GetAllInChildren<Room>()) {
        if (!room->roomInfoUI) continue;
        CanvasGroup& group = room->roomInfoUI->Owner().GetOrAdd<CanvasGroup>();
        const bool shown = !Castle::SelectedRoom || Castle::SelectedRoom == room;
        group.interactable = group.blocksPointer = shown;
        labels.push_back({group, shown ? 1.f : 0.f});
    }
}

void RoomLabels::OnLateUpdate() {
    if (Time::RealNow() - lookedAt >= kLookEvery || Time::RealNow() < lookedAt) {
        lookedAt = Time::RealNow();
        Look();
    }
    for (const Fading& label : labels) {
        if (label.group)
            label.group->alpha = MoveTowards(label.group->alpha, label.target, kFadePerSecond * Time::RealDelta());
    }
}

}  // namespace zorvers
