#include <fribidi.h>

#include <limits>
#include <pugixml.hpp>

#include "core/data/convertor.h"
#include "core/data/number_format.h"
#include "core/data/player_name.h"
#include "core/ui/fa.h"
#include "core/ui/localize_text.h"
#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

// The expected forms are those that FriBidi's own command gives for a right-to-left paragraph.
TEST(Fa, ShapesLikeTheReferenceWithLigaturesMarksAndBothDirections) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"لا", U"\ufefb"},
        {"مستوى اللاعب", U"\ufe90\ufecb\ufefc\ufedf\ufe8d \ufeef\ufeee\ufe98\ufeb4\ufee3"},
        {"الأرض", U"\ufebd\ufead\ufef7\ufe8d"},
        {"طلا", U"\ufefc\ufec3"},
        {"إلى", U"\ufef0\ufedf\ufe87"},
        {"الآن", U"\ufee5\ufef5\ufe8d"},
        {"حسنًا", U"\ufe8e\ufee8\u064b\ufeb4\ufea3"},
        {"مجانًا", U"\ufe8e\ufee7\u064b\ufe8e\ufea0\ufee3"},
        {"يُشترون", U"\ufee5\ufeed\ufeae\ufe98\ufeb8\ufef3\u064f"},
        {"يومًا", U"\ufe8e\ufee3\u064b\ufeee\ufef3"},
        {"أحب لعبة Zorvers!", U"!Zorvers \ufe94\ufe92\ufecc\ufedf \ufe90\ufea3\ufe83"},
        {"فزت بنسبة 100%.", U".%100 \ufe94\ufe92\ufeb4\ufee8\ufe91 \ufe95\ufeb0\ufed3"},
        {"(تقريبا)", U"(\ufe8e\ufe92\ufef3\ufeae\ufed8\ufe97)"},
        {"قبل 6 ثوانٍ", U"\ufee5\u064d\ufe8d\ufeee\ufe9b 6 \ufede\ufe92\ufed7"},
        {"تله\u200cهای خراب", U"\ufe8f\ufe8d\ufeae\ufea7 \ufbfc\ufe8e\ufeeb\ufeea\ufee0\ufe97"},
        {"پیچ و گژ", U"\ufb8b\ufb94 \ufeed \ufb7b\ufbff\ufb58"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Fa::faConvert(input), EncodeUtf8(expected)) << input;
}

// The algorithm alone would show "-8" as "8-" and turn "12 345" and "00 : 59" round beside right-to-left words.
TEST(Fa, KeepsNumbersWholeAndReadingFromTheLeft) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"-8 دفاع", U"\ufec9\ufe8e\ufed3\ufea9 -8"},
        {"طلا -1 000", U"-1 000 \ufefc\ufec3"},
        {"ساعة 00 : 59", U"00 : 59 \ufe94\ufecb\ufe8e\ufeb3"},
        {"د 12 / 100", U"12 / 100 \ufea9"},
        {"د ۱۲۳", U"\u06f1\u06f2\u06f3 \ufea9"},
        {"د 5-8", U"8-5 \ufea9"},
        {"12 / 100", U"12 / 100"},
        {"-1 000", U"-1 000"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Fa::faConvert(input), EncodeUtf8(expected)) << input;
}

TEST(Fa, SplitsLinesAndTakesColoursAlongWithTheirLetters) {
    EXPECT_EQ(Fa::faConvert("a\r\n\nb\n"), "a\n\nb");
    EXPECT_EQ(Fa::faConvert(""), "");
    // A colour stays on its letters once they are turned round, and its tag is never reversed.
    EXPECT_EQ(Fa::faConvert("د <color=#2CDB00FF>+5 بب</color>"),
              EncodeUtf8(U"<color=#2CDB00FF>\ufe90\ufe91 +5</color> \ufea9"));
    // What a player wrote reads in the direction of its first letter, and tags in it are only letters.
    EXPECT_EQ(Fa::faConvert("hi بب!", Fa::Writer::Player, true), EncodeUtf8(U"hi \ufe90\ufe91!"));
    EXPECT_EQ(Fa::faConvert("بب hi!", Fa::Writer::Player, false), EncodeUtf8(U"!hi \ufe90\ufe91"));
    EXPECT_EQ(Fa::faConvert("<b>", Fa::Writer::Player, true), "<b>");
}

/// What the library's one-call path gives for a line, with the characters that have no picture taken out.
std::string ReferenceOf(std::u32string line) {
    const bool rightToLeft = std::ranges::any_of(line, [](char32_t code) {
        const FriBidiCharType type = fribidi_get_bidi_type(code);
        return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
    });
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    std::u32string visual(line.size(), 0);
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    if (!fribidi_log2vis(reinterpret_cast<FriBidiChar*>(line.data()), length, &direction,
                         reinterpret_cast<FriBidiChar*>(visual.data()), nullptr, nullptr, nullptr))
        return "failed";
    visual.resize(static_cast<std::size_t>(
        fribidi_remove_bidi_marks(reinterpret_cast<FriBidiChar*>(visual.data()), length, nullptr, nullptr, nullptr)));
    return EncodeUtf8(visual);
}

TEST(Fa, ShowsEveryRightToLeftTextOfTheGameAsTheReferenceDoes) {
    for (const char* language : {"Local", "Arabic"}) {
        pugi::xml_document table;
        ASSERT_TRUE(table.load_string(Assets::Read(fmt::format("Languages/{}.xml", language)).c_str()));
        int texts = 0;
        for (const pugi::xpath_node& item : table.select_nodes("//Item")) {
            const std::string value = item.node().attribute("Value").value();
            for (const std::string& line : Split(value, '\n')) {
                EXPECT_EQ(Fa::faConvert(line), ReferenceOf(DecodeUtf8(line)))
                    << language << " " << item.node().attribute("Key").value();
            }
            ++texts;
        }
        EXPECT_GT(texts, 0) << language;
    }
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

// Lines are cut in reading order, so that a number or a Latin phrase that the width cuts reads on from one line to
// the next, and a number's groups stay together.
TEST_F(LocalizeTextTest, AWrappedLineOfBothDirectionsReadsOnAndKeepsNumbersWhole) {
    Object& object = Object::Create("Text");
    object.Ui().SetSize({2000, 1000});
    auto& text = object.Add<LocalizeText>();
    const std::string first = "سلام", second = "قلعه";
    const struct {
        std::string fitting, whole, rest;
    } cases[] = {
        {first + " " + second + " 12", first + " " + second + " 12 345 " + first, "12 345 " + first},
        {first + " Big", first + " Big Ox د", "Ox د"},
    };
    for (const auto& each : cases) {
        text.SetText(Fa::faConvert(each.fitting));
        const float width = text.PreferredWidth();
        object.Ui().SetWidth(2000);
        text.SetKeepValueText(each.whole);
        object.Ui().SetWidth(width + 2);
        text.Laid();
        const std::string head = each.whole.substr(0, each.whole.size() - each.rest.size() - 1);
        EXPECT_THAT(Split(text.GetText(), '\n'), testing::ElementsAre(Fa::faConvert(head), Fa::faConvert(each.rest)))
            << each.whole;
    }
}

TEST(Numbers, FollowTheirPatterns) {
    const std::pair<std::string, std::string> cases[] = {
        {GroupedNumber(12), "12"},
        {GroupedNumber(-999), "-999"},
        {fmt::format("{} / {}", GroupedNumber(10), GroupedNumber(2)), "10 / 2"},
        {GroupedNumber(-1000), "-1 000"},
        {GroupedNumber(123456), "123 456"},
        {GroupedNumber(1234567), "1 234 567"},
        {GroupedNumber(std::numeric_limits<int>::min()), "-2 147 483 648"},
        {Convertor::SecToString(59), "00 : 59"},
        {Convertor::SecToString(61), "01 : 01"},
        {Convertor::SecToString(86399), "23 : 59 : 59"},
        {Convertor::SecToString(-5), "00 : -05"},
        {Convertor{IncType::VALUEwithMAX, 0, 100, 12.9}.ToString(), "12 / 100"},
        {Convertor{IncType::VALUEwithMAX, 0, 5000, 1200}.ToString(), "1 200 / 5 000"},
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
