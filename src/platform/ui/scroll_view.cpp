/*
 * Moves the content by its anchored position, within limits worked out anew from the present sizes
 * at each use. Drags, the wheel and SetNormalised write the position directly. OnLateUpdate then
 * measures the speed of a drag, lets the content glide after it or springs it back inside the
 * limits. It alone raises onScrolled, by comparing with the position of its previous run, so
 * several moves in one frame are reported together.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace zorvers {
namespace {

/// The share of its speed that is left after a second.
constexpr float kGlide = 0.06f;
constexpr float kSpringSeconds = 0.09f;
constexpr float kOverdragShare = 0.35f;
constexpr float kWheelStep = 130;

}  // namespace

Rect ScrollView::Limits() const {
    const UiRect& rect = content->Ui();
    const Rect& view = content->Parent()->Ui().Area();
    // Content smaller than the view rests where its pivot says.
    const Vec2 size = glm::max(rect.Size(), view.Size());
    // The bracket is the content's lower left corner, so this is the position at which that corner
    // meets the view's. Content 300 high in a view of 100 can go 200 lower from there, until the
    // top edges meet.
    const Vec2 highest = rect.AnchoredPosition() + view.min - (Vec2{content->LocalPosition()} - size * rect.Pivot());
    return {highest - (size - view.Size()), highest};
}

float ScrollView::Normalised(int axis) const {
    const Rect limits = Limits();
    const float range = limits.Size()[axis];
    // With limits of -200 and 0, a position of -50 gives 0.25. Content that does not exceed the
    // view gives 0.
    return range > 0.01f ? (limits.max[axis] - content->Ui().AnchoredPosition()[axis]) / range : 0;
}

void ScrollView::SetNormalised(int axis, float position) {
    // Children added or resized since the last layout pass would otherwise leave the limits out of
    // date.
    LayoutRule::Apply(*content);
    const Rect limits = Limits();
    Vec2 place = content->Ui().AnchoredPosition();
    place[axis] = LerpUnclamped(limits.max[axis], limits.min[axis], position);
    content->Ui().SetAnchoredPosition(place);
    velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    // Taken from where the pointer was a frame ago, so the OnDrag that follows at once moves the
    // content by this frame's delta, without a jump over the whole threshold.
    grip = content->Ui().AnchoredPosition() - Canvas::ScreenToLocal(*content->Parent(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const Rect limits = Limits();
    const Vec2 wanted = grip + Canvas::ScreenToLocal(*content->Parent(), event.position);
    Vec2 place = content->Ui().AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // Past a limit the content follows at a reduced share: with a limit of 0 and 40 wanted, it
        // goes to 14.
        if (Scrolls(axis))
            place[axis] = Lerp(Clamp(wanted[axis], limits.min[axis], limits.max[axis]), wanted[axis], kOverdragShare);
    }
    content->Ui().SetAnchoredPosition(place);
}

void ScrollView::OnWheel(float notches) {
    if (!vertical && !horizontal) return;
    const int axis = vertical ? 1 : 0;
    const Rect limits = Limits();
    Vec2 place = content->Ui().AnchoredPosition();
    // Positive notches lower the content and so show what lies above. The vertical axis wins when
    // both scroll.
    const float along = vertical ? -notches : reversed ? -notches : notches;
    place[axis] = Clamp(place[axis] + along * kWheelStep, limits.min[axis], limits.max[axis]);
    content->Ui().SetAnchoredPosition(place);
    velocity = {};
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnLateUpdate() {
    const float delta = Time::RealDelta();
    if (!content || delta <= 0) return;
    const Rect limits = Limits();
    Vec2 place = content->Ui().AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        float& speed = velocity[axis];
        const float inside = Clamp(place[axis], limits.min[axis], limits.max[axis]);
        if (dragging) {
            // A running average, so that one uneven frame does not decide the glide. At 60 frames
            // a second the newest speed counts for a fifth.
            speed = Lerp(speed, (place[axis] - lastPosition[axis]) / delta, delta * 12);
        } else if (std::abs(inside - place[axis]) > 0.05f) {
            place[axis] = SmoothDamp(place[axis], inside, speed, kSpringSeconds, delta);
        } else {
            // The power of delta makes the glide slow down alike at any frame rate. Below 5 units
            // a second it stops.
            speed = inertia && std::abs(speed) > 5 ? speed * std::pow(kGlide, delta) : 0;
            place[axis] += speed * delta;
        }
    }
    content->Ui().SetAnchoredPosition(place);
    if (std::exchange(lastPosition, place) != place) onScrolled({HorizontalPosition(), VerticalPosition()});
}

}  // namespace zorvers
