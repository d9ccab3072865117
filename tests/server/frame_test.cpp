/*
 * Checks the frame format from both ends. Parameters go through Encode, the bytes enter a
 * FrameReader by Feed, and Next yields a decoded frame, yields nothing while bytes are still
 * wanting, or throws FrameError. EveryType supplies the sample content, so a new parameter type
 * added there reaches the round trip, the shared-keys test and the corruption test together.
 */
#include "platform/link/frame.h"

#include <gmock/gmock.h>

#include <random>

namespace zorvers::link {
namespace {

using namespace std::string_literals;

// The int64 is small enough for an int, so only its type sets it apart; a test below relies on Int
// refusing it. Empty lists, strings, objects and rows are included as edge cases.
Params EveryType() {
    return {{"flag", true},
            {"int", -7},
            {"long", std::int64_t{7}},
            {"float", 2.0f},
            {"double", 0.1},
            {"text", "سلام"},
            {"ints", std::vector<int>{}},
            {"floats", std::vector<float>{1.5f, 3}},
            {"strings", std::vector<std::string>{""}},
            {"object", Params{{"inner", Params{}}}},
            {"records", ParamArray{{{"id", 1}}, {}}},
            {"rows", StringRows{{"a", "b"}, {}}}};
}

// Puts the body's length in the last of four prefix bytes, so a body of 4 bytes gets 0, 0, 0, 4.
// The body must stay below 256 bytes, as the size is cut to one char. The s suffix keeps the
// zeros, which would otherwise end the string.
std::string WithPrefix(const std::string& body) { return "\0\0\0"s + static_cast<char>(body.size()) + body; }

TEST(Frame, KeepsEveryTypeHoweverTheStreamIsCut) {
    const std::string bytes = Encode({FrameKind::Extension, "Shop", EveryType()});
    FrameReader reader;
    int frames = 0;
    // Two frames back to back show that the reader starts the second one cleanly after handing out
    // the first.
    for (char byte : bytes + bytes) {
        reader.Feed({&byte, 1});
        if (auto frame = reader.Next()) {
            ++frames;
            EXPECT_EQ(frame->name, "Shop");
            EXPECT_TRUE(frame->params == EveryType());
        }
    }
    EXPECT_EQ(frames, 2);
}

TEST(Frame, KeysEncodedBeforehandTravelAsIfMergedIn) {
    const auto head = std::make_shared<const EncodedKeys>(EncodeKeys(EveryType()));
    // The last set repeats "text", so the reader has to settle a duplicate key exactly as Merge
    // does.
    const Params ownKeys[] = {{}, {{"error", "none"}}, {{"text", "own"}, {"more", 3}}};
    for (const Params& own : ownKeys) {
        FrameReader reader;
        reader.Feed(Encode({FrameKind::Extension, "UserData", own, head}));
        const auto read = reader.Next();
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->params == Params(EveryType()).Merge(own)) << own.Entries().size() << " keys of its own";
    }
    // Without a shared key it is the very frame that merging would have made.
    EXPECT_EQ(Encode({FrameKind::Extension, "UserData", {{"error", "none"}}, head}),
              Encode({FrameKind::Extension, "UserData", Params(EveryType()).Put("error", "none")}));
}

TEST(Params, NamesTheKeyThatIsAbsentOrMistyped) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([] { EveryType().Int("long"); }, ThrowsMessage<ParamError>(HasSubstr("\"long\" is not")));
    EXPECT_THAT([] { EveryType().Ints("gone"); }, ThrowsMessage<ParamError>(HasSubstr("\"gone\" is missing")));
}

TEST(Frame, RefusesWhatIsMalformed) {
    Params deep;
    // Wraps an empty object once per allowed level, ending one object beyond the limit: a limit of
    // 2 would give three. Encode has to accept this, since it runs outside EXPECT_THROW.
    for (int i = 0; i < kMaxObjectDepth; ++i) deep = Params{{"in", deep}};
    const std::pair<const char*, std::string> cases[] = {
        {"oversized", "\x7f\0\0\0"s},
        {"empty", WithPrefix("")},
        {"unknown kind", WithPrefix("\x93\x09\xa0\x80")},
        {"bytes left over", WithPrefix("\x93\x03\xa0\x80\x01")},
        {"unknown tag", WithPrefix("\x93\x03\xa0\x81\xa1k\x92\x20\x01")},
        {"int out of range", WithPrefix("\x93\x03\xa0\x81\xa1k\x92\x01\xce\xff\xff\xff\xff")},
        {"huge array announced", WithPrefix("\xdd\xff\xff\xff\xff")},
        {"too deep", Encode({FrameKind::Extension, "", deep})},
    };
    for (const auto& [what, bytes] : cases) {
        FrameReader reader;
        reader.Feed(bytes);
        EXPECT_THROW(reader.Next(), FrameError) << what;
    }
}

TEST(Frame, SurvivesCorruption) {
    const std::string sound = Encode({FrameKind::Extension, "Shop", EveryType()});
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = sound;
        bytes[random() % bytes.size()] = static_cast<char>(random());
        FrameReader reader;
        reader.Feed(bytes);
        try {
            reader.Next();
        } catch (const FrameError&) {
            ++refused;
        }
    }
    // One changed byte may still leave a readable or merely incomplete frame, so no exact count is
    // expected. Any exception other than FrameError escapes the loop and fails the test.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace zorvers::link
