/*
 * Checks the base layer on plain values, with no engine running: the reader of indented data
 * lines, the asset lookup, UTF-8 conversion and the rounding of floats to ints. The tests call
 * functions directly and compare what comes back or is thrown. They share no state, so their order
 * does not matter.
 */
#include <gmock/gmock.h>

#include <limits>
#include <tuple>

#include "platform/base/data_file.h"
#include "platform/base/strings.h"

namespace zorvers {
namespace {

TEST(DataFileTest, ReadsNestedLinesWithArgumentsAndKeys) {
    // The two spaces before box make it a child of the first node, and the # line is dropped, so
    // two of the four lines stay at the top level.
    const auto lines =
        DataFile::Parse("# note\nnode \"left arm\" at=1,2,3\n  box color=#ff000080 size=2\nnode b\n", "f");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Arg(0).Text(), "left arm");
    EXPECT_EQ(lines[0]["at"].AsVec3(), Vec3(1, 2, 3));
    // One number fills all three parts: size=2 reads as 2,2,2.
    EXPECT_EQ(lines[0].children.at(0).Get("size", Vec3{}), Vec3{2});
    EXPECT_EQ(lines[0].children.at(0)["color"].AsColor(), Rgb(0xff0000, 128 / 255.f));
}

TEST(DataFileTest, AnErrorNamesFileLineAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nbox size=1,x", "hero.txt:2: key 'size'"},
        {"box", "hero.txt:1: 'box': key 'size' is missing"},
        {"box size=1 sise=2", "unknown key 'sise'"},
        {"box size=1\n    a\n  b", "hero.txt:3"},
    };
    for (const auto& [text, message] : cases) {
        // The mistakes surface at different calls, the bad indent in Parse, the stray key in
        // AllowKeys and the others in the read of size, so one function runs all three.
        const auto read = [source = text] {
            const DataLine line = DataFile::Parse(source, "hero.txt").at(0);
            line.AllowKeys({"size"});
            line["size"].AsVec3();
        };
        EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

TEST(AssetsTest, APathCannotLeaveTheAssetFolders) {
    EXPECT_FALSE(Assets::Find("../CMakeLists.txt"));
    EXPECT_FALSE(Assets::Find("/etc/passwd"));
    EXPECT_THAT(Assets::List("../src", ".cpp"), testing::IsEmpty());
}

TEST(StringsTest, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aسلام€😀")), "aسلام€😀");
    // Five bad bytes give three marks: one for the overlong pair c0 80, one for e2 82, which
    // breaks off before z, and one for ff. The z must not be swallowed with the broken sequence.
    EXPECT_EQ(DecodeUtf8("a\xc0\x80\xe2\x82z\xff"), U"a\ufffd\ufffdz\ufffd");
}

TEST(MathTest, RoundingSendsHalvesToEven) {
    // Sending halves away from zero would give 3, 4 and -1 here, so the first and last values tell
    // the two rules apart.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-0.5f), 0);
}

TEST(MathTest, NumbersBeyondAnIntStopAtItsEnds) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // 2147483647 is no float: the nearest one, 2^31, is what an int's largest count becomes on its way through one.
    const std::tuple<float, int> cases[] = {{2147483648.f, kMost}, {3e9f, kMost}, {inf, kMost}, {-3e9f, kLeast},
                                            {-inf, kLeast},        {nan, 0},      {-7.5f, -8}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(FloorToInt(value), expected) << value;
        // Of these values only -7.5 has a fraction: its ceiling is -7, while its floor and its
        // rounding to even are both -8.
        EXPECT_EQ(CeilToInt(value), value == -7.5f ? -7 : expected) << value;
        EXPECT_EQ(RoundToInt(value), expected) << value;
    }
}

}  // namespace
}  // namespace zorvers
