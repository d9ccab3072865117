#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace zorvers {

/// Shows the labels of the closed rooms only while they can be read: whole on the screen and clear of the counters
/// over the castle. Close up a neighbour's label is cut by the screen's edge, and one that passes under a translucent
/// counter mixes its words with the counter's. While a room is selected, the displays of the others fade out too.
/// Runs on its own, since the castle's controller rests in the lessons.
class RoomLabels : public Component {
private:
    void OnLateUpdate() override;
    /// Finds the labels and whether each is clear. It walks the castle and the HUD, so it runs a few times a second
    /// rather than every frame; the fades run every frame.
    void Look();

    struct Fading {
        Ref<CanvasGroup> group;
        float target = 1;
    };
    std::vector<Fading> labels;
    float lookedAt = -1;
};

}  // namespace zorvers
