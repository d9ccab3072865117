/*
 * Writes a frame as compact JSON and merges one frame into another. Both leave out fields that
 * hold their "no change" mark: kUnchanged for most, 0 for the animator tag.
 */
#include "run/replay/frame.h"

#include <fmt/format.h>
#include <cmath>

namespace zorvers {

std::string TwoDecimals(float value) {
    // Rounds in double and narrows to float last, so that the shortest text is printed: 1.125
    // becomes 112.5, then 112, then 1.12.
    return fmt::format("{}", static_cast<float>(std::nearbyint(double{value} * 100) / 100));
}

std::string Frame::ToJson() const {
    std::string json = fmt::format(R"({{"i":{})", index);
    const auto put = [&](const char* key, float value) {
        if (value != kUnchanged) json += fmt::format(R"(,"{}":{})", key, TwoDecimals(value));
    };
    put("h", horizontalAxis);
    put("v", verticalAxis);
    put("di", static_cast<float>(direction));
    put("x", posX);
    put("y", posY);
    put("z", posZ);
    if (animatorStateTag != 0) json += fmt::format(R"(,"a":{})", animatorStateTag);
    // The amount means something only beside an id, so the two are written together or not at all.
    if (damagerId != kUnchanged) json += fmt::format(R"(,"d":{},"da":{})", damagerId, damagerAmount);
    return json + '}';
}

// Fields that `next` leaves unmarked overwrite this frame's, while `index` keeps its value.
void Frame::ChangeDeltaValues(const Frame& next) {
    for (const auto field : {&Frame::horizontalAxis, &Frame::verticalAxis, &Frame::posX, &Frame::posY, &Frame::posZ}) {
        if (next.*field != kUnchanged) this->*field = next.*field;
    }
    if (next.direction != kUnchanged) direction = next.direction;
    if (next.animatorStateTag != 0) animatorStateTag = next.animatorStateTag;
    if (next.damagerId == kUnchanged) return;
    damagerId = next.damagerId;
    damagerAmount = next.damagerAmount;
}

}  // namespace zorvers
