#include <gmock/gmock.h>

#include "core/ui/localize_text.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"

namespace zorvers {
namespace {

struct Shown {
    const char* text = "";
    bool raw = false;
    /// A name or a chat line, which the player wrote.
    bool typed = false;
};

// A key that no table holds shows as it stands; the check must know it from a word, a number, a code or a name.
const Shown kShown[] = {
    {"reward_skip", true},  {"guideActive", true}, {"notakeyanywhere", true},
    {"level4_story", true}, {"Shop", false},       {"Veteran 1000", false},
    {"x10", false},         {"Land711528", false}, {"9/66", false},
    {"+200", false},        {"00 : 29", false},    {"Tilly", false},
    {"20 / 2", false},      {"McGregor", false},   {"guideActive", false, true},
};

TEST(TextFaults, KnowARawKeyFromAWordANumberOrAName) {
    Playtest game{{.veteran = true}};
    game.Wait(2);
    // The shop's caption is wide enough for each of them.
    const std::vector<Sighting> found = Look("\"Shop\"");
    ASSERT_FALSE(found.empty());
    auto& caption = *found.front().object->Get<LocalizeText>();
    for (const Shown& shown : kShown) {
        if (shown.typed)
            caption.SetKeepValueText(shown.text);
        else
            caption.SetText(shown.text);
        game.Frame();
        const std::vector<std::string> faults = TextFaults();
        const bool raw =
            std::ranges::any_of(faults, [](const std::string& fault) { return fault.ends_with("RAW KEY"); });
        EXPECT_EQ(raw, shown.raw) << shown.text << testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace zorvers
