/*
 * Moves the debug button and the cards with the pointer; only the button stores its place, when
 * the drag ends.
 */
#include "core/ui/debug_menu.h"

#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"

namespace zorvers {
namespace {

void FollowInsideParent(Object& object, const PointerEvent& event) {
    Object& canvas = *object.Parent();
    const Rect& room = canvas.Ui().Area();
    const Rect& own = object.Ui().Area();
    // The object's own edges narrow the range: from -960 to 960 with edges at -48 and 48 leaves
    // -912 to 912. An object larger than its parent would make the limits cross.
    const Vec2 place =
        glm::clamp(Canvas::ScreenToLocal(canvas, event.position), room.min - own.min, room.max - own.max);
    object.SetLocalPosition({place, 0});
}

}  // namespace

void DebugMenu::OnDrag(const PointerEvent& event) { FollowInsideParent(Owner(), event); }

void DebugMenu::OnDrop() {
    const Vec2 place = Owner().Ui().AnchoredPosition();
    Preferences::SetString("floating_button_pos", fmt::format("({:.1f}, {:.1f})", place.x, place.y));
}

void DebugMenuItem::OnDrag(const PointerEvent& event) { FollowInsideParent(Owner(), event); }

}  // namespace zorvers
