/*
 * Parses small text tables and checks the XML made from them, or the error that names the file,
 * line and key.
 */
#include "texts/text_table.h"

#include <gmock/gmock.h>

namespace zorvers {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The numbers passed to LanguageXml pick en, fa and ar in that order, though the table lists ar
// before fa. The ar line also shows that placeholders may change order and that a carriage return
// at the line's end is dropped.
TEST(TextTable, KeepsTheRestOfTheLineAndEscapesItForXml) {
    const auto entries = ParseTextTable(
        "# Greetings\n"
        "Long key\n"
        "    en <b>\"{0}\"</b> & x={1}\\nnext\\s\n"
        "    ar {1} نص {0}\r\n"
        "    fa {0} متن {1}\n"
        "    voice Witch\n",
        "a.txt");

    EXPECT_THAT(
        LanguageXml(entries, 0),
        HasSubstr(R"(<Item Key="Long key" Value="&lt;b&gt;&quot;{0}&quot;&lt;/b&gt; &amp; x={1}&#10;next "/>)"));
    EXPECT_THAT(LanguageXml(entries, 1), HasSubstr("Value=\"{0} متن {1}\""));
    EXPECT_THAT(LanguageXml(entries, 2), HasSubstr("Value=\"{1} نص {0}\""));
    EXPECT_THAT(entries.at(0).voices, testing::ElementsAre("Witch"));
}

// The line in a message is that of the key, not of the faulty text. In the last case the second k
// follows four lines, hence 5, and the message also points back to the first.
TEST(TextTable, RefusesABrokenEntryByFileAndKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"k\n en a\n fa b\n", "a.txt:1: key \"k\": no ar text"},
        {"k\n en a\n fa\n ar c\n", "a.txt:1: key \"k\": no fa text"},
        {"k\n en {0}\n fa {0}\n ar {1}\n", "a.txt:1: key \"k\": the placeholders of ar differ"},
        {"k\n en a\n fa {0}\n ar c\n", "a.txt:1: key \"k\": the placeholders of fa differ"},
        {"k\n en a\n en b\n", "a.txt:1: key \"k\": two en texts"},
        {"k\n de a\n", "a.txt:1: key \"k\": \"de\" is not"},
        {" en a\n", "a.txt:1: a text comes before any key"},
        {"k\n en a\n fa b\n ar c\nk\n en a\n fa b\n ar c\n", "a.txt:5: key \"k\": already defined at a.txt:1"},
    };
    for (const auto& [content, message] : cases) {
        EXPECT_THAT([&] { LanguageXml(ParseTextTable(content, "a.txt"), 0); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace zorvers
