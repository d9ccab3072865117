#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

/// Entry points that take bytes from outside, shared by the fuzzers and by the test that replays their cases.
namespace zorvers::fuzz {

using Bytes = std::span<const std::uint8_t>;

/// A promise of the code under test that some input broke.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Check(bool condition, const char* promise) {
    if (!condition) throw Fault(promise);
}

inline std::string_view Text(Bytes bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// A stream of bytes from the server's socket or a client's, cut as it may arrive.
void Frames(Bytes bytes);
/// One frame from a logged-in player's connection, handed to the server's game.
void Requests(Bytes bytes);
/// Frames one after another from a logged-in player's connection, cut as the socket cuts them; afterwards the
/// counters of both players must still be sound.
void Sessions(Bytes bytes);
/// A recording as another player's device packs it. The first byte chooses whether the rest is still to be packed.
void Recordings(Bytes bytes);
/// A chat message as a player sends it, and its payload as the other players receive it.
void ChatPayloads(Bytes bytes);
/// The route file as the web serves it.
void RouteFiles(Bytes bytes);

}  // namespace zorvers::fuzz
