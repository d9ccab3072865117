#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace zorvers {

/// Which scenes an open dialog or panel keeps from their own touches and Back key.
enum class Covers { Castle = 1, Editor = 2, Both = 3 };

/// The one owner of the modal flags `isModalShow` of `Castle` and of `Defense`. Every dialog and every panel that
/// covers a scene reports here when it opens and when it closes, and a flag is set exactly while something that covers
/// its scene is open, in whatever order they open and close. Nothing else writes the flags.
///
/// It also keeps the order of what is open, which decides who takes the Back key, and the openings that wait for the
/// screen to be free.
namespace modal {

/// Opening twice is opening once; a later opening moves the cover to the top. A cover counts while its object is
/// active, from the frame in which it opened: one that is hidden without a closing (a screen that hands over to the
/// next, or one switched off with what holds it) covers nothing from the next frame on.
void Open(const Component& cover, Covers scenes = Covers::Both);
void Close(const Component& cover);
void Set(const Component& cover, bool open, Covers scenes = Covers::Both);
bool IsOpen(const Component& cover);
/// Nothing is open, or only what has been destroyed with its scene.
bool Free();
/// Sets the flags again from what is still open: a new scene calls it once its objects are made.
void Refresh();

/// Whether this frame's Back key is for `cover`: it is open and on top of every other open cover, and no opening or
/// closing has used the key up in this frame. The message box is on top whenever it is open.
bool BackPressed(const Component& cover);
/// Whether this frame's Back key is for the scene itself: nothing covers it.
bool BackPressedWithNothingOpen();

/// Runs `open` now if nothing is open; otherwise it waits until everything open has closed, behind any earlier
/// opening that waits, so that two dialogs that nobody asked for are never shown over each other. It is dropped if
/// `asker` is destroyed first.
void OpenWhenFree(const Component& asker, std::function<void()> open);

}  // namespace modal

}  // namespace zorvers
