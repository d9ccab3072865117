/*
 * Makes sounds and tunes from short recipe texts and checks the samples of a good one and the
 * error messages of bad ones.
 */
#include <gmock/gmock.h>

#include "sounds/recipe.h"
#include "sounds/score.h"

namespace zorvers {
namespace {

// Makes only the first entry of the text; at(0) throws if there is none.
Signal Make(const std::string& text) {
    const DataLine line = DataFile::Parse(text, "a.txt").at(0);
    return line.keyword == "tune" ? MakeTune(line) : MakeSound(line);
}

TEST(SoundMaking, ASteadyLoopIsInTuneAndHasNoSeam) {
    const std::vector<float> samples = Make("sound Hum loop=1\n  sine notes=A4").samples;
    ASSERT_EQ(samples.size(), size_t{kSampleRate});
    int cycles = 0;
    float largestJump = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Wraps from the last sample to the first, so the seam of the loop is measured like every
        // other step.
        const float next = samples[(i + 1) % samples.size()];
        cycles += samples[i] < 0 && next >= 0;
        largestJump = std::max(largestJump, std::abs(next - samples[i]));
    }
    // The loop lasts one second and A4 is 440 Hz, so it rises through zero 440 times.
    EXPECT_EQ(cycles, 440);
    EXPECT_LT(largestJump, 0.02f);
}

TEST(SoundMaking, MistakesAreNamed) {
    // Ends inside the section, so each tune case adds just the line that is at fault.
    const std::string tune = "tune T tempo=100 beats=2 form=A\n  section A\n    chords C G\n    ";
    const std::pair<std::string, std::string> cases[] = {
        {"sound S\n  kazoo notes=C4", "neither a wave nor an instrument"},
        {"sound S\n  sine freq=100 time=1 atack=0.1", "atack"},
        {"sound S\n  sine freq=100,0 time=1", "a.txt:2: key 'freq'"},
        {"sound S\n  sine notes=H4 time=1", "\"H4\" is not a note"},
        {"sound S", "silent"},
        {tune + "melody flute C4:3 | D4:5", "a bar has the wrong length"},
        {tune + "melody flute C4:4", "not as many bars"},
        {tune + "figure harp 1 2 octave=3", "\"2\" is not in a chord"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Make(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
}

}  // namespace
}  // namespace zorvers
