#include <gmock/gmock.h>

#include "core/ui/localize_text.h"
#include "land/popup_land_info.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "rewards/dialog_chest.h"
#include "rewards/dialog_unlock.h"
#include "run/attack_journey.h"
#include "run/elixir_to_health.h"
#include "run/replay/replay_mode_ui.h"
#include "shop_social/shop_play.h"
#include "tutorial/subtitle_bar.h"

namespace zorvers {
namespace {

/// Where a part stands across the screen, in pixels.
float Across(Object& part) { return Canvas::ScreenRect(part).Center().x; }

Object& Seen(std::string_view target) {
    const std::vector<Sighting> found = Look(target);
    if (found.empty()) throw std::runtime_error(fmt::format("{} is not seen", target));
    return *found.front().object;
}

float Across(std::string_view target) { return Across(Seen(target)); }

/// Whether `first` stands where reading starts and `then` after it.
bool InReadingOrder(float first, float then, bool fromTheRight) { return fromTheRight ? first > then : first < then; }

/// The knob of a switch stands on the side of the mark that shows.
float Knob(std::string_view target) {
    const Toggle& toggle = *Seen(target).Get<Toggle>();
    const Ref<Object> mark = toggle.onMark->ActiveInTree() ? toggle.onMark : toggle.offMark;
    return Across(mark->Child(0));
}

class ReadingSides : public testing::TestWithParam<Language> {
protected:
    bool FromTheRight() const { return GetParam() != Language::English; }

    Playtest game{{.language = GetParam(), .veteran = true}};
};

// The parts that are placed by hand turn with their screens in Persian and Arabic.
TEST_P(ReadingSides, HandPlacedPartsTurnWithTheirScreens) {
    const bool right = FromTheRight();
    game.Wait(2);
    game.Tap("Settings Button");
    game.Wait(1);
    EXPECT_TRUE(InReadingOrder(Across("MainSetting"), Across("About"), right)) << "the settings' columns";
    // A switch that is on has its knob where reading ends.
    EXPECT_TRUE(InReadingOrder(Across("Sound/Switch"), Knob("Sound/Switch"), right)) << "the sound's switch";
    game.PressKey(Key::Escape);
    game.Wait(1);

    game.Tap("OverlayButtons/Chat Button");
    game.Wait(1);
    EXPECT_TRUE(InReadingOrder(Across("RuleMessage/Icon"), Across("RuleMessage/Card/Text"), right))
        << "the rules' crest";
    game.PressKey(Key::Escape);
    game.Wait(1);

    game.Run(
        "tap ZorvCenterButton\ntap DefenseTab\ntap DefenseButton\nuntil scene DefenseEditor\ntap Land Info Button");
    game.Wait(1);
    const PopupLandInfo& land = *Seen("PopupLandInfo").Get<PopupLandInfo>();
    EXPECT_TRUE(InReadingOrder(Across("PopupLandInfo/Portrait"), Across(land.TxtCode->Owner()), right))
        << "the land's code";
    EXPECT_TRUE(InReadingOrder(Across(land.TxtCode->Owner()), Across(land.ImgStamp->Owner()), right))
        << "the land's stamp";
}

// The sound and music switches of a run turn like those of the settings.
TEST_P(ReadingSides, TheRunsMenuTurns) {
    game.Wait(2);
    game.Run(
        "tap ZorvCenterButton\ntap FindMatch\ntap ElixirToHealth/OnlineAttack\nuntil scene DefenseEditor\n"
        "tap ViewMode/Attack Button\nwait 3\ntap InGameMenuButton");
    game.Wait(1);
    Object& row = Seen("InGameMenu/Vfx");
    EXPECT_TRUE(InReadingOrder(Across(*row.Find("Icon")), Across(*row.Find("Switch")), FromTheRight()));
    // The run's buttons keep their corner in every language, and the menu opens under the one that opened it.
    const Rect button = Canvas::ScreenRect(Seen("InGameMenuButton")), menu = Canvas::ScreenRect(Seen("InGameMenu"));
    EXPECT_LT(button.Center().x, Canvas::ScreenRect(Seen("TimerCanvas/Timer")).Center().x);
    EXPECT_TRUE(menu.min.x <= button.Center().x && button.Center().x <= menu.max.x)
        << "the menu spans " << menu.min.x << " to " << menu.max.x << ", the button stands at " << button.Center().x;
}

// A room's buttons run in reading order: the way back to the castle first, then the room's own action, then its
// information; in a room without an action the two left do the same.
TEST_P(ReadingSides, TheRoomsButtonsRunInReadingOrder) {
    game.Wait(3);
    game.Run("tap Main Room\nwait 2");
    EXPECT_TRUE(InReadingOrder(Across("CastleCommands/Command0"), Across("CastleCommands/Command1"), FromTheRight()));
    EXPECT_TRUE(InReadingOrder(Across("CastleCommands/Command1"), Across("CastleCommands/Command2"), FromTheRight()));
    game.Run("tap CastleCommands/Command0\nwait 1\ntap Bank Room\nwait 2");
    EXPECT_FALSE(game.Sees("CastleCommands/Command2"));
    EXPECT_TRUE(InReadingOrder(Across("CastleCommands/Command0"), Across("CastleCommands/Command1"), FromTheRight()));
}

// The chest's picture stands where reading starts and what it holds after it.
TEST_P(ReadingSides, TheChestCardTurns) {
    game.Wait(2);
    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "ChestShop1/Buy");
    game.Tap("ChestShop1/Buy");
    game.Until("BuyChest");
    game.Wait(1);
    const DialogChest& card = *DialogChest::instance;
    EXPECT_TRUE(InReadingOrder(Across(card.imgIcon->Owner()), Across(card.TxtCards->Owner()), FromTheRight()));
}

// Before a run, the elixir that is spent stands where reading starts and the health that it buys after it; the step
// from one to the other points the way that reading goes.
TEST_P(ReadingSides, TheGetReadyPanelTurns) {
    const bool right = FromTheRight();
    game.Wait(2);
    game.Run("tap ZorvCenterButton\ntap FindMatch\nuntil ElixirToHealth/OnlineAttack\nwait 1");
    const ElixirToHealth& dialog = *ElixirToHealth::Instance;
    EXPECT_TRUE(InReadingOrder(Across("ElixirHolder"), Across("HealthHolder"), right)) << "the columns";
    Object& cost = *dialog.txtCost->Owner().Parent();
    Object& step = *dialog.txtStep->Owner().Parent();
    EXPECT_TRUE(InReadingOrder(Across(cost), Across(step), right)) << "the trade";
    Object& arrow = cost.Parent()->Child(1);
    EXPECT_TRUE(InReadingOrder(Across(cost), Across(arrow), right) &&
                InReadingOrder(Across(arrow), Across(step), right))
        << "the trade's arrow stands between its amounts";
    EXPECT_EQ(arrow.LocalScale().x < 0, right) << "the trade's arrow points against reading";
    EXPECT_TRUE(InReadingOrder(Across(dialog.ElixirChangeCount->Owner()), Across("ExchangeRate/Icon"), right))
        << "the rate's information mark";
}

// The trap's card stands where reading starts and its facts after it; the experience that an upgrade brings stands
// before the upgrade's button.
TEST_P(ReadingSides, TheTrapCardTurns) {
    const bool right = FromTheRight();
    game.Wait(3);
    game.Run("tap Witch Room\ntap CastleCommands/Command1\nwait 1\ntap Unlocked/Saw\nwait 1.5");
    const DialogUnlock& card = *DialogUnlock::instance;
    EXPECT_TRUE(InReadingOrder(Across(card.imgRarity->Owner()), Across(card.txtInfo->Owner()), right)) << "the card";
    EXPECT_TRUE(InReadingOrder(Across(*card.XpGroup), Across(card.BtnUpgrade->Owner()), right)) << "the upgrade";
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingSides,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

// A new player's first lesson: the speaker's face stands where reading starts, the words after it.
class SpeechBarSides : public testing::TestWithParam<Language> {};

TEST_P(SpeechBarSides, TheSpeakersFaceStandsWhereReadingStarts) {
    Playtest game{{.language = GetParam()}};
    const auto speaking = [] {
        const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>();
        return bar && bar->plate->ActiveInTree() && bar->medallion->ActiveInTree();
    };
    game.Until("the speaker's face", speaking, 60);
    game.Wait(1);
    const SubtitleBar& bar = *Object::FindByType<SubtitleBar>();
    EXPECT_TRUE(InReadingOrder(Across(*bar.medallion), Across(bar.text->Owner()), GetParam() != Language::English));
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeechBarSides, testing::Values(Language::English, Language::Arabic));

// In a replay each player's league stands where reading starts and the level where it ends.
class ReplaySides : public AttackJourney, public testing::WithParamInterface<Language> {
protected:
    ReplaySides() : AttackJourney({.language = GetParam(), .veteran = true}) {}
};

TEST_P(ReplaySides, ThePlayersCardsTurn) {
    const std::string defender = UserData::GetPlayerName();
    game.Restart("attacker");
    SearchFor(defender);
    StartAttack();
    Run();
    game.Until("DoneButton");
    game.Restart("player");
    game.Until("DefenseRow/Replay");
    game.Wait(1);
    game.Tap("DefenseRow/Replay");
    UntilRunning();
    game.Wait(1);
    const ReplayModeUI& replay = *ReplayModeUI::instance;
    for (const ReplayModeUI::PlayerCard* card : {&replay.Attacker, &replay.Defender}) {
        EXPECT_TRUE(InReadingOrder(Across(card->LeagueImage->Owner()), Across(*card->LevelText->Owner().Parent()),
                                   GetParam() != Language::English))
            << card->NameText->GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReplaySides, testing::Values(Language::English, Language::Arabic));

}  // namespace
}  // namespace zorvers
