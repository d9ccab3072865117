/*
 * Turns timeline text into Timeline objects that stay in place until the program ends, so a
 * Director can hold a plain pointer to one. Load reads an asset once per path and leaves the
 * parsing to FromText.
 */
#include "platform/timeline/timeline.h"

#include <list>
#include <map>

namespace zorvers {

const Timeline& Timeline::Load(std::string_view path) {
    static std::map<std::string, const Timeline*, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return *found->second;
    const std::string asset = "timelines/" + std::string{path} + ".timeline";
    const Timeline& timeline = FromText(Assets::Read(asset), asset);
    // Entered after parsing, so a file that throws is read again at the next Load.
    loaded.emplace(path, &timeline);
    return timeline;
}

const Timeline& Timeline::FromText(std::string_view text, std::string_view name) {
    // A list never moves its elements as it grows, which keeps earlier references valid.
    static std::list<Timeline> timelines;
    Timeline timeline;
    std::optional<float> givenLength;
    for (const DataLine& line : DataFile::Parse(text, name)) {
        if (line.keyword == "end") {
            line.AllowKeys({"at"});
            timeline.ending = static_cast<Ending>(line.Arg(0).Choice({"stop", "hold", "loop"}));
            if (const auto at = line.Find("at")) givenLength = at->Float();
            continue;
        }
        // A clip without an end counts with its duration: start 3 and duration 2 give 5.
        for (const auto& clip : timeline.tracks.emplace_back(TimelineTrack::Read(line))->clips)
            timeline.length =
                std::max(timeline.length, std::isinf(clip->end) ? clip->start + clip->duration : clip->end);
    }
    // A given length wins even when shorter: clips up to 8 with `at` 6 give 6.
    timeline.length = givenLength.value_or(timeline.length);
    if (timeline.length <= 0) throw AssetError{std::string{name} + " has no length"};
    return timelines.emplace_back(std::move(timeline));
}

}  // namespace zorvers
