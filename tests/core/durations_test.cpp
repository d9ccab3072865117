/*
 * Checks how lengths of time are worded in English, Persian and Arabic. Each row of one table
 * holds a call and its three expected texts; the test switches the language through the stored
 * preference and then runs the whole table again.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/data/convertor.h"
#include "core/data/durations.h"
#include "core/services/localization_manager.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

class Durations : public EngineTest {
protected:
    Durations() { Object::Create("LocalizationManager").Add<LocalizationManager>(); }
    // Clears the stored language, so that it does not reach a later test.
    ~Durations() override { Preferences::DeleteAll(); }

    static void Speak(Language language) {
        // Stored before the reload, which takes no argument and finds the language here.
        Preferences::SetInt("Lang", static_cast<int>(language));
        LocalizationManager::instance->LoadLocalizedText();
    }
};

// A count takes the form of its unit that the language gives it, with no stray spaces, and a time since is told in
// its largest whole unit.
TEST_F(Durations, ReadAsThePlayersLanguageCountsThem) {
    struct Case {
        // A function rather than a finished text, because it must run again after each change of
        // language.
        std::function<std::string()> shown;
        std::string english, persian, arabic;
    };
    // Smaller units are cut off, not rounded: 3 * 60 + 59 seconds is still 3 minutes. Arabic needs
    // the most rows: one and two are words without a digit, and 4, 15 and 100 each take a
    // different form of "day".
    const Case cases[] = {
        {[] { return Convertor::SecToString(86400); }, "1 day", "1 روز", "يوم واحد"},
        {[] { return Convertor::SecToString(15 * 86400 + 3600); }, "15 days", "15 روز", "15 يومًا"},
        {[] { return Counted("day", 4); }, "4 days", "4 روز", "4 أيام"},
        {[] { return Counted("day", 100); }, "100 days", "100 روز", "100 يوم"},
        {[] { return TimeAgo(25); }, "25 seconds ago", "25 ثانیه پیش", "قبل 25 ثانية"},
        {[] { return TimeAgo(3 * 60 + 59); }, "3 minutes ago", "3 دقیقه پیش", "قبل 3 دقائق"},
        {[] { return TimeAgo(2 * 3600); }, "2 hours ago", "2 ساعت پیش", "قبل ساعتين"},
        {[] { return TimeAgo(86400 - 1); }, "23 hours ago", "23 ساعت پیش", "قبل 23 ساعة"},
        {[] { return TimeAgo(86400); }, "1 day ago", "1 روز پیش", "قبل يوم واحد"},
        // A server clock a little behind the device's.
        {[] { return TimeAgo(-4); }, "1 second ago", "1 ثانیه پیش", "قبل ثانية واحدة"},
    };
    for (const auto& [language, pick] :
         {std::pair{Language::English, &Case::english}, std::pair{Language::Local, &Case::persian},
          std::pair{Language::Arabic, &Case::arabic}}) {
        Speak(language);
        for (const Case& c : cases) EXPECT_EQ(c.shown(), c.*pick) << "in language " << static_cast<int>(language);
    }
}

}  // namespace
}  // namespace zorvers
