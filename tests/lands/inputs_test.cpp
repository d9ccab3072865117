/*
 * Checks that text with one stretch per line, a frame count and its keys, becomes one Keys per
 * frame, and that written inputs parse back to the same frames.
 */
#include "solver/inputs.h"

#include <gtest/gtest.h>

namespace zorvers::solver {
namespace {

TEST(Inputs, AStretchPressesJumpOnlyInItsFirstFrameAndSurvivesBeingWritten) {
    const Inputs inputs = ParseInputs("// a comment\n3 RJ\n\n2 -  // resting\n1 LUJ\n");
    ASSERT_EQ(inputs.size(), 6u);
    // "3 RJ" fills frames 0 to 2 with the jump in frame 0 alone, "2 -" leaves frames 3 and 4
    // empty, and "1 LUJ" is frame 5.
    EXPECT_EQ(inputs[0], (Keys{.right = true, .jump = true}));
    EXPECT_EQ(inputs[1], (Keys{.right = true}));
    EXPECT_EQ(inputs[3], Keys{});
    EXPECT_EQ(inputs[5], (Keys{.left = true, .up = true, .jump = true}));
    EXPECT_EQ(ParseInputs(WriteInputs(inputs)), inputs);
    // Two jumps in a row stay two stretches.
    const Inputs jumps{{.jump = true}, {.jump = true}};
    EXPECT_EQ(ParseInputs(WriteInputs(jumps)), jumps);
}

TEST(Inputs, ALineThatIsNoStretchIsRefused) {
    for (const char* line : {"R", "0 R", "-2 R", "3", "3 RX", "3 R L", "three R"}) {
        EXPECT_THROW(ParseInputs(line), std::runtime_error) << line;
    }
}

}  // namespace
}  // namespace zorvers::solver
