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

// A dialog's close button stands in the top corner where reading starts; the shop's strip, its daily offers and the
// bars in its counters start there too.
TEST_P(ReadingOrder, CloseButtonsAndTheShopStartWhereTheLanguageStartsReading) {
    Playtest game{{.language = GetParam(), .veteran = true}};
    game.Wait(2);
    struct Opened {
        std::string_view button, dialog;
    };
    for (const auto& [button, dialog] :
         {Opened{"ZorvCenterButton", "ZorvCenter"}, Opened{"Leaderboard Button", "DialogLeaderBoard"},
          Opened{"Settings Button", "DialogOptions"}, Opened{"Notifications Button", "Notifications"},
          Opened{"Shop Button", "Shop"}}) {
        game.Tap(button);
        game.Wait(1.5f);
        const std::string panel = fmt::format("{}/Panel", dialog);
        EXPECT_EQ(X(panel + "/Close") < X(panel), FromTheRight()) << dialog;
        if (dialog != "Shop") game.Tap(panel + "/Close");
        game.Wait(1);
    }
    EXPECT_EQ(X("Daily/Offer1") > X("Daily/Offer2"), FromTheRight());
    // The chests follow the daily offers, out of sight.
    EXPECT_EQ(Object::FindInScene("Daily")->Position().x > Object::FindInScene("Chests")->Position().x, FromTheRight());
    EXPECT_EQ(X("Counters/Elixir/Track/Fill") > X("Counters/Elixir"), FromTheRight());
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
