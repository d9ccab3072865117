#include <gmock/gmock.h>

#include "core/services/localization_manager.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"

namespace zorvers {
namespace {

class ReadingOrder : public testing::TestWithParam<Language> {
protected:
    bool FromTheRight() const { return GetParam() != Language::English; }
    static float X(std::string_view target) {
        const std::vector<Sighting> found = Look(target);
        EXPECT_FALSE(found.empty()) << target;
        return found.empty() ? 0 : found.front().position.x;
    }
};

// A row of tabs starts where its language starts reading, and so does a card and the page it lies on: its icon
// comes before its name.
TEST_P(ReadingOrder, RowsAndCardsStartWhereTheLanguageStartsReading) {
    Playtest game{{.language = GetParam(), .veteran = true}};
    game.Wait(2);
    game.Tap("ZorvCenterButton");
    game.Tap("DefenseTab");
    game.Wait(1);
    EXPECT_EQ(X("DefenseTab") > X("SingleTab"), FromTheRight());
    EXPECT_EQ(X("Report/Line/Icon") > X("Report/Line/Text"), FromTheRight());
    EXPECT_EQ(X("Traps") < X("Report"), FromTheRight());
}

// The chat is built once for the whole run, so it must turn when the player picks a language of the other direction.
TEST(ReadingOrderAfterAChange, WhatOutlivesTheScenesTurnsWithTheLanguage) {
    Playtest game{{.language = Language::Local, .veteran = true}};
    game.Wait(2);
    const auto sendIsRightOfTheLine = [&] {
        game.Tap("OverlayButtons/Chat Button");
        game.Wait(1);
        const bool right = Look("SendButton").front().position.x > Look("InputMessage").front().position.x;
        game.PressKey(Key::Escape);
        game.Wait(1);
        return right;
    };
    EXPECT_FALSE(sendIsRightOfTheLine());
    LocalizationManager::instance->SetLanguage(static_cast<int>(Language::English));
    game.UntilScene("Castle");
    game.Wait(2);
    EXPECT_TRUE(sendIsRightOfTheLine());
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingOrder,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

}  // namespace
}  // namespace zorvers
