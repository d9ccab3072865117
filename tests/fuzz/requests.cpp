#include "platform/link/frame.h"
#include "tests/fuzz/entries.h"
#include "tests/fuzz/players.h"

namespace zorvers::fuzz {

/// The bytes are a frame's body; the length in front is the reader's business and has a fuzzer of its own.
std::optional<link::Frame> ReadBody(std::string_view body) {
    if (body.size() > link::kMaxFrameBytes) return std::nullopt;
    std::string stream(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) stream[i] = static_cast<char>(body.size() >> 8 * (3 - i));
    stream += body;
    link::FrameReader reader;
    reader.Feed(stream);
    try {
        return reader.Next();
    } catch (const link::FrameError&) {
        return std::nullopt;
    }
}

void Requests(Bytes bytes) {
    const std::optional<link::Frame> frame = ReadBody(Text(bytes));
    if (!frame) return;
    for (const auto& [connection, reply] : Players::Shared().Receive(Players::kMe, *frame)) {
        if (connection != Players::kMe || reply.kind != link::FrameKind::Extension || !reply.params.Has("error"))
            continue;
        // A fault inside a handler is answered, but it is still a fault.
        Check(reply.params.String("error") != "server error", "a request is refused, not failed");
    }
}

}  // namespace zorvers::fuzz
