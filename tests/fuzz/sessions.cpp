#include "platform/link/frame.h"
#include "server/limits.h"
#include "tests/fuzz/entries.h"
#include "tests/fuzz/players.h"

namespace zorvers::fuzz {
namespace {

/// The reply to the first extension request of `sent` that went to `connection`.
const link::Params* ReplyTo(const std::vector<std::pair<int, link::Frame>>& sent, int connection) {
    for (const auto& [to, frame] : sent) {
        if (to == connection && frame.kind == link::FrameKind::Extension && frame.params.Has("error"))
            return &frame.params;
    }
    return nullptr;
}

}  // namespace

void Sessions(Bytes bytes) {
    // As the socket reads a logged-in player: frames up to the limit of the game zone, until one is malformed.
    link::FrameReader reader(server::ConnectionLimits{}.gameFrameBytes);
    reader.Feed(Text(bytes));
    Players& players = Players::Shared();
    for (;;) {
        std::optional<link::Frame> frame;
        try {
            frame = reader.Next();
        } catch (const link::FrameError&) {
            break;
        }
        if (!frame) break;
        const auto sent = players.Receive(Players::kMe, *frame);
        if (const link::Params* reply = ReplyTo(sent, Players::kMe)) {
            Check(reply->String("error") != "server error", "a request is refused, not failed");
        }
    }
    // Whatever the requests did, no counter of either player is in debt.
    for (const int connection : {Players::kMe, Players::kOther}) {
        const auto sent = players.Receive(connection, {link::FrameKind::Extension, "CastleData", {}});
        const link::Params* reply = ReplyTo(sent, connection);
        Check(reply && reply->String("error") == "none", "the castle opens");
        const link::Params& counters = reply->Object("userData");
        for (const char* counter : {"Gold", "Gem", "Kelid", "elixir", "health", "Cup"}) {
            Check(counters.Int(counter) >= 0, "a counter stays at zero or above");
        }
    }
}

}  // namespace zorvers::fuzz
