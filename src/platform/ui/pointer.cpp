/*
 * Turns the frame's touches and the wheel into calls on PointerHandler components. Dispatch finds
 * the topmost object under each touch and leads the touch's Gesture through hovering, pressing,
 * dragging and releasing, in that order. Presses, drags and the wheel climb from the hit object to
 * the nearest one that takes them. Objects are held by Ref between those steps and tested before
 * each send, since a handler may have destroyed them.
 */
#include "platform/ui/pointer.h"

#include <map>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_stack.h"

namespace zorvers {
namespace {

using Takes = bool (PointerHandler::*)() const;

// What one touch holds from its first frame to its last. The pressed and dragged objects are
// chosen at the press and stay the same wherever the touch moves, except that a drag by another
// object empties `pressed`.
struct Gesture {
    PointerEvent event;
    Ref<Object> pressed, dragged;
    std::vector<Ref<Object>> hovered;
    bool dragging = false;
};

std::map<int, Gesture> gestures;
bool firstTouchHitUi = false;
const ResetAtLaunch statics{gestures, firstTouchHitUi, Pointer::dragThreshold};

// Without `takes`, each running handler counts. Send uses that, so once an object is chosen, its
// other handlers hear the event too, even if they would not have taken it.
std::vector<Component*> HandlersOf(const Object& object, Takes takes) {
    std::vector<Component*> handlers;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const auto* handler = dynamic_cast<PointerHandler*>(&component);
        if (handler && component.IsRunning() && (!takes || (handler->*takes)())) handlers.push_back(&component);
    }
    return handlers;
}

Ref<Object> Taker(Ref<Object> object, Takes takes) {
    while (object && HandlersOf(*object, takes).empty()) object = object->Parent();
    return object;
}

template <class Callback, class Argument>
void Send(Ref<Object> object, Callback callback, const Argument& argument) {
    if (!object) return;
    for (Component* component : HandlersOf(*object, nullptr))
        Guarded(component, [&] { (dynamic_cast<PointerHandler*>(component)->*callback)(argument); });
}

void Hover(Gesture& gesture, Ref<Object> hit) {
    std::vector<Ref<Object>> now;
    for (; hit; hit = hit->Parent()) now.push_back(hit);
    // Both lists hold the hit object and all its ancestors. When a touch moves between two buttons
    // of one panel, the first button gets an exit and the second an enter, while the panel hears
    // nothing.
    const std::vector<Ref<Object>> before = std::exchange(gesture.hovered, now);
    for (const Ref<Object>& object : before) {
        if (std::ranges::find(now, object) == now.end()) Send(object, &PointerHandler::OnPointerExit, gesture.event);
    }
    for (const Ref<Object>& object : now) {
        if (std::ranges::find(before, object) == before.end())
            Send(object, &PointerHandler::OnPointerEnter, gesture.event);
    }
}

void Press(Gesture& gesture, Ref<Object> hit) {
    gesture.event.pressPosition = gesture.event.position;
    // The two may differ: on a button inside a scroll view, the button is pressed and the scroll
    // view may be dragged.
    gesture.pressed = Taker(hit, &PointerHandler::TakesPresses);
    gesture.dragged = Taker(hit, &PointerHandler::TakesDrags);
    Send(gesture.pressed, &PointerHandler::OnPointerDown, gesture.event);
    Send(gesture.dragged, &PointerHandler::OnDragPossible, gesture.event);
}

void Drag(Gesture& gesture) {
    const PointerEvent& event = gesture.event;
    if (!gesture.dragged || event.delta == Vec2{}) return;
    if (!gesture.dragging) {
        // Measured straight from the press, not along the path. With a threshold of 10, two moves
        // of 6 in one direction start the drag at the second. Once begun, it goes on even if the
        // touch comes back.
        if (glm::distance(event.position, event.pressPosition) < Pointer::dragThreshold) return;
        gesture.dragging = true;
        Send(gesture.dragged, &PointerHandler::OnBeginDrag, event);
        // Emptying `pressed` keeps Release from sending a second OnPointerUp or a click. An object
        // that takes both keeps its press.
        if (gesture.pressed != gesture.dragged)
            Send(std::exchange(gesture.pressed, {}), &PointerHandler::OnPointerUp, event);
    }
    Send(gesture.dragged, &PointerHandler::OnDrag, event);
}

/// A cancelled touch lets go of what it held and clicks nothing.
void Release(Gesture& gesture, Ref<Object> hit, bool cancelled) {
    // Decided before OnPointerUp, whose handlers may change what takes presses. With nothing
    // pressed this can be true as well, but Send ignores an empty object.
    const bool onPressed = !cancelled && Taker(hit, &PointerHandler::TakesPresses) == gesture.pressed;
    Send(gesture.pressed, &PointerHandler::OnPointerUp, gesture.event);
    if (onPressed) Send(gesture.pressed, &PointerHandler::OnPointerClick, gesture.event);
    if (gesture.dragging) Send(gesture.dragged, &PointerHandler::OnEndDrag, gesture.event);
    Hover(gesture, {});
}

void Dispatch() {
    firstTouchHitUi = false;
    for (const Touch& touch : Input::Touches()) {
        Gesture& gesture = gestures[touch.id];
        // The whole event is replaced each frame, so the press position has to be carried over by
        // hand.
        gesture.event = {touch.id, touch.position, touch.delta, gesture.event.pressPosition};
        const Ref<Object> hit = Pointer::HitAt(touch.position);
        if (hit && &touch == &Input::Touches().front()) firstTouchHitUi = true;

        Hover(gesture, hit);
        if (touch.phase == TouchPhase::Began) Press(gesture, hit);
        Drag(gesture);
        if (touch.Gone()) {
            Release(gesture, hit, touch.phase == TouchPhase::Cancelled);
            // A later touch with the same id must start with a fresh gesture. The reference
            // `gesture` is invalid from here on.
            gestures.erase(touch.id);
        }
    }
    if (Input::Wheel() == 0) return;
    if (const Ref<Object> taker = Taker(Pointer::HitAt(Input::PointerPosition()), &PointerHandler::TakesWheel)) {
        Send(taker, &PointerHandler::OnWheel, Input::Wheel());
        // Only when something took the wheel, so turning it elsewhere leaves it unused.
        Input::UseWheel();
    }
}

const EngineTask task{Phase::PointerEvents, Dispatch};

}  // namespace

Ref<Object> Pointer::HitAt(Vec2 position) {
    // Walked from the back, because the items drawn last lie on top.
    const std::vector<UiItem> items = CollectUi();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->graphic || !item->graphic->takesPointer || !item->takesPointer) continue;
        if (item->clip && !item->clip->Contains(position)) continue;
        Object& object = item->graphic->Owner();
        const Vec3 scale = object.WorldScale();
        // An object scaled to zero on an axis has no way back from the screen to its own space, so
        // the scale is tested first.
        if (scale.x * scale.y != 0 && object.Ui().Area().Contains(Canvas::ScreenToLocal(object, position)))
            return object;
    }
    return {};
}

bool Pointer::IsOverUi() { return firstTouchHitUi || HitAt(Input::PointerPosition()); }

}  // namespace zorvers
