#pragma once

namespace zorvers {

class Object;

/// Fades a card in with a small wobble, after those before it. It needs a CanvasGroup.
void PlayCardEntrance(Object& card, int index);

}  // namespace zorvers
