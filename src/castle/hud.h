#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zorvers {

/// The one owner of whether the HUD shows: the counters of `UIManager` and the castle's `OverlayButtons`, and, in the
/// editor, its own controls. A screen that lies over them asks them away when it opens and withdraws its ask when it
/// closes; they show only while nobody asks, and then as the scene arranged them. So a panel that closes over another
/// one leaves the HUD hidden for as long as the one beneath is open, and a scene that rearranges its counters while a
/// panel is open (the castle's data arriving, say) changes what comes back, not what shows.
///
/// An ask counts while its screen is active, from the frame in which it was made: a screen that is hidden or destroyed
/// without withdrawing asks for nothing from the next frame on.
namespace hud {

struct Ask {
    /// The counters fade out rather than vanish.
    bool fade = false;
    /// In the editor, its controls go too: the buttons along the top and the editing tools.
    bool editorControls = false;
    /// Only the counters of gold, gems and elixir go, for a panel that lies over them alone.
    bool onlyResources = false;
};

/// Asking again replaces the earlier ask of `by`.
void Hide(const Component& by, Ask ask = {});
void Show(const Component& by);
void Set(const Component& by, bool hidden, Ask ask = {});
/// Whether anyone asks the HUD away.
bool Hidden();
/// Whether anyone asks the counters of gold, gems and elixir away, with the rest of the HUD or alone.
bool ResourcesHidden();
bool HiddenBy(const Component& by);
/// Who asks, in the order of their asking.
std::vector<const Component*> Askers();

}  // namespace hud

}  // namespace zorvers
