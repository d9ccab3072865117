#include "platform/link/frame.h"
#include "tests/fuzz/entries.h"

namespace zorvers::fuzz {

void Frames(Bytes bytes) {
    // The first byte sets the size of the pieces that the stream arrives in.
    if (bytes.empty()) return;
    const std::size_t piece = bytes[0] % 16 + 1;
    const std::string_view stream = Text(bytes.subspan(1));
    link::FrameReader reader;
    try {
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.Feed(stream.substr(at, piece));
            while (std::optional<link::Frame> frame = reader.Next()) {
                // What was read once must write and read back the same, or a relayed frame would change on the way.
                const std::string written = link::Encode(*frame);
                link::FrameReader again;
                again.Feed(written);
                const std::optional<link::Frame> copy = again.Next();
                Check(copy.has_value() && !again.Next(), "a written frame reads back as one frame");
                Check(link::Encode(*copy) == written, "a frame reads back as it was written");
            }
        }
    } catch (const link::FrameError&) {  // NOLINT(bugprone-empty-catch)
        // A stream that breaks the format is refused, which is all that may happen to it.
    }
}

}  // namespace zorvers::fuzz
