#pragma once

#include <string_view>

#include "platform/timeline/track.h"

namespace zorvers {

/// Tracks of clips, as read from a file; see docs/motion.md. A timeline lasts as long as the program.
class Timeline {
public:
    enum class Ending { Stop, Hold, Loop };

    std::vector<std::unique_ptr<TimelineTrack>> tracks;
    float length = 0;
    Ending ending = Ending::Stop;

    /// assets/timelines/<path>.timeline. Throws AssetError.
    static const Timeline& Load(std::string_view path);
    static const Timeline& FromText(std::string_view text, std::string_view name);
};

}  // namespace zorvers
