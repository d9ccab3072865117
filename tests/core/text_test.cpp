#include "core/data/convertor.h"
#include "core/data/number_format.h"
#include "core/data/player_name.h"
#include "core/ui/fa.h"
#include "core/ui/localize_text.h"
#include "platform/base/strings.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

TEST(Fa, JoinsLettersAndReordersEachLine) {
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"\u0628", U"\u0628"},
        {U"\u0643", U"\ufed9"},
        {U"\ufe8f", U"\ufe8f"},
        {U"\u0628\u0628\u0628", U"\ufe90\ufe92\ufe91"},
        {U"\u0627\u0628", U"\u0628\ufe8d"},
        {U"\u0628\u0627\u0628", U"\u0628\ufe8e\ufe91"},
        {U"\u0644\u0627", U"\ufe8e\ufedf"},
        {U"\u0628\u064e\u0628", U"\u0628\u064e\u0628"},
        {U"\u0628\u0628 ab \u062f", U"\u062f ab \ufe90\ufe91"},
        {U"a \u0628\u0628", U"\ufe90\ufe91 a"},
        {U"\u0628\u0628 2", U"2 \ufe90\ufe91"},
        {U"\u0628 \u06f1\u06f2\u06f3 \u062f", U"\u062f \u06f1\u06f2\u06f3 \u0628"},
        {U"\u0661\u066b\u0665", U"\u0661\u066b\u0665"},
        {U"\u0628. \u062f", U"\u062f .\u0628"},
        {U"a\r\n\nb\n", U"a\n\nb"},
        {U"", U""},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Fa::faConvert(EncodeUtf8(input)), EncodeUtf8(expected));
}

using LocalizeTextTest = EngineTest;

TEST_F(LocalizeTextTest, WrappedLinesReadFromTheTopFullestFirstAndFollowTheWidth) {
    const std::string first = "سلام", second = "خداحافظ", third = "قلعه", fourth = "دیوار";
    Object& object = Object::Create("Text");
    object.Ui().SetSize({2000, 1000});
    auto& text = object.Add<LocalizeText>();
    text.SetKeepValueText(first + " " + second + " " + third + "\n" + fourth);
    EXPECT_EQ(Split(text.GetText(), '\n').size(), 2u);

    // Room for the first two words: the third goes alone to the second line, not the first word to the top.
    text.SetText(Fa::faConvert(first + " " + second));
    const float twoWords = text.PreferredWidth();
    text.SetKeepValueText(first + " " + second + " " + third + "\n" + fourth);
    object.Ui().SetWidth(twoWords + 2);
    text.Laid();
    EXPECT_THAT(Split(text.GetText(), '\n'),
                testing::ElementsAre(Fa::faConvert(first + " " + second), Fa::faConvert(third), Fa::faConvert(fourth)));

    text.SetText("12");
    object.Ui().SetWidth(500);
    text.Laid();
    EXPECT_EQ(text.GetText(), "12");
}

TEST(Numbers, FollowTheirPatterns) {
    const std::pair<std::string, std::string> cases[] = {
        {SpacedNumber(12), " 12"},
        {SpacedNumber(1234567), "1234 567"},
        {SpacedNumber(-1000), "-1 000"},
        {GroupedNumber(999), "999"},
        {GroupedNumber(-1234567), "-1,234,567"},
        {GroupedNumber(123456), "123,456"},
        {Convertor::SecToString(59), "00 : 59"},
        {Convertor::SecToString(61), "01 : 01"},
        {Convertor::SecToString(86399), "23 : 59 : 59"},
        {Convertor::SecToString(-5), "00 : -05"},
        {Convertor{IncType::VALUEwithMAX, 0, 100, 12.9}.ToString(), "12 / 100"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(PlayerName, LettersOfEveryScriptMakeANameAndNothingElseDoes) {
    const std::pair<const char*, bool> cases[] = {
        {"Nguyễn", true},              // an accented letter of its own
        {"Nguye\u0302\u0303n", true},  // the same, with its accents as marks after the letter
        {"Արամ", true},                // Armenian
        {"अनिल", true},                // Devanagari, whose vowel signs are marks
        {"სოფო 3", true},              // Georgian, then a digit
        {"สมชาย", true},               // Thai
        {"Ṣọlá Àdìsá", true},          // two words of Yoruba
        {"Zoë 12 Ōta", true},          // a word, digits, a word
        {"مریم ۱۳۸۰", true},           // Persian digits
        {"مریم ١٣٨٠", false},          // Arabic-Indic digits are not the Persian ones
        {"\u0302Nguyen", false},       // a mark with no letter to sit on
        {"علی\u200cرضا", false},       // a joiner is no letter
        {"Zoë 12 Ōta Kim", false},     // a third word
        {"Zoë★", false},               // a symbol
        {"Zoë\xff", false},            // a byte that is not UTF-8
        {"Zoë\n", false},              // a line end after the name
        {"9Zoë", false},
        {"", false},
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(IsWellFormedName(name), valid) << name;
}

}  // namespace
}  // namespace zorvers
