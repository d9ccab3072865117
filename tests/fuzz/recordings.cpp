/*
 * Tries the same text as an attack recording and as a validation recording, and checks whatever
 * either reader accepts. Text that a reader turns down is a fine outcome; only an accepted
 * recording that breaks a limit is a fault.
 */
#include "run/replay/recordings.h"

#include "core/services/utility.h"
#include "rules/placement.h"
#include "tests/fuzz/entries.h"

namespace zorvers::fuzz {
namespace {

void CheckFrames(const std::vector<Frame>& frames) {
    Check(!frames.empty(), "a recording has frames");
    // The first frame has no earlier one to take a coordinate from, so the mark for an unchanged
    // value may not stand there.
    for (const float coordinate : {frames[0].posX, frames[0].posY, frames[0].posZ})
        Check(coordinate != Frame::kUnchanged, "the first frame has a position");
}

}  // namespace

void Recordings(Bytes bytes) {
    if (bytes.empty()) return;
    // Most inputs would die in Base64 or gzip; packing them here lets the fuzzer reach the reading of the text.
    const std::string_view rest = Text(bytes.subspan(1));
    // An odd first byte has the rest packed here, an even one passes it on as it is: 1 packs, 2
    // does not.
    const std::string packed = bytes[0] % 2 ? Utility::Encrypt(rest) : std::string(rest);
    if (const std::optional<AttackRecord> attack = AttackRecord::Unpack(packed)) {
        CheckFrames(attack->frames);
        Check(attack->userLandItems.size() <= std::size_t{rules::kGridColumns * rules::kGridRows},
              "a land fits its grid");
        for (const userLandItemsClass& item : attack->userLandItems) {
            // Both ends are allowed, so a position equal to the number of columns or rows still
            // passes.
            Check(item.pos_x >= 0 && item.pos_x <= rules::kGridColumns && item.pos_y >= 0 &&
                      item.pos_y <= rules::kGridRows,
                  "a thing stands on the grid");
        }
        Check(attack->attackerCurrentHealth >= 0 && attack->attackerMaxHealth >= 1, "health is not negative");
    }
    if (const std::optional<ValidationRecord> validation = ValidationRecord::Unpack(packed)) {
        CheckFrames(validation->frames);
        for (const Frame& frame : validation->frames)
            Check(frame.damagerId == Frame::kUnchanged, "a proof has no hits");
    }
}

}  // namespace zorvers::fuzz
