#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// Shows the labels of the closed rooms only while they can be read: whole on the screen and clear of the counters
/// over the castle. Close up a neighbour's label is cut by the screen's edge, and one that passes under a translucent
/// counter mixes its words with the counter's. Runs on its own, since the castle's controller rests in the lessons.
class RoomLabels : public Component {
private:
    void OnLateUpdate() override;
};

}  // namespace zorvers
