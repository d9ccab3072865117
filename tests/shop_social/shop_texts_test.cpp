#include <gmock/gmock.h>

#include "core/ui/fa.h"
#include "core/ui/localize_text.h"
#include "platform/base/strings.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"

namespace zorvers {
namespace {

// Persian puts the league's name inside the sentence: "در <league> باز می‌شود", not after it as English
// does.
TEST(ShopTexts, ALockedOfferNamesItsLeagueWhereTheLanguagePutsIt) {
    Playtest game{{.language = Language::Local, .veteran = true}};
    game.Wait(2);
    game.Tap("Shop Button");
    game.Wait(2);
    const std::string opens = Fa::faConvert("\u0628\u0627\u0632 \u0645\u06cc\u200c\u0634\u0648\u062f");
    const std::vector<Sighting> found = Look("\"" + opens + "\"");
    ASSERT_FALSE(found.empty());
    const std::vector<std::string> lines = Split(found.front().object->Get<LocalizeText>()->GetText(), '\n');
    EXPECT_EQ(lines.back(), opens);
    // The first line reads from the right, so it ends with the word that the sentence starts with.
    EXPECT_TRUE(lines.front().ends_with(EncodeUtf8(U"\ufead\ufea9"))) << lines.front();
}

}  // namespace
}  // namespace zorvers
