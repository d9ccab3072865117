#include <gmock/gmock.h>

#include <functional>

#include "castle/quest.h"
#include "castle/witch.h"
#include "core/ui/modal.h"
#include "net/service.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_unlock.h"
#include "server/server.h"
#include "support/journey.h"

namespace zorvers {
namespace {

bool Shown(const Component* screen) { return screen && screen->Owner().ActiveInTree(); }

/// The HUD as the player sees it: the counters and the castle's buttons.
bool HudShown(const Playtest& game) { return game.Sees("Gold Holder") || game.Sees("ZorvCenterButton"); }

/// A panel, and something opened over it that asks the HUD away too.
struct PanelOverPanel {
    const char* name;
    std::function<void(Playtest&)> openBelow;
    std::function<void(Playtest&)> openAndCloseAbove;
    std::function<bool()> belowOpen;
    std::function<void(Playtest&)> closeBelow;
};

void PrintTo(const PanelOverPanel& each, std::ostream* out) { *out << each.name; }

class PanelsOverPanels : public testing::TestWithParam<PanelOverPanel> {};

/// Whatever closes over a panel that lies over the HUD leaves the HUD hidden while the panel is open, and the HUD comes
/// back once the last of them closes.
TEST_P(PanelsOverPanels, KeepTheHudHiddenUntilTheLastCloses) {
    Playtest game{{.veteran = true}};
    game.Server().FillStarQuest(Service::GetPlayerUsername());
    game.Restart();
    SettleCastle(game);
    ASSERT_TRUE(HudShown(game));
    GetParam().openBelow(game);
    game.Wait(1);
    ASSERT_TRUE(GetParam().belowOpen()) << DescribeUi();
    EXPECT_FALSE(HudShown(game));
    GetParam().openAndCloseAbove(game);
    game.Wait(1);
    ASSERT_TRUE(GetParam().belowOpen());
    EXPECT_FALSE(HudShown(game)) << "the HUD shows over the open panel:\n" << DescribeUi();
    GetParam().closeBelow(game);
    game.Wait(1);
    EXPECT_TRUE(HudShown(game)) << DescribeUi();
    EXPECT_FALSE(Castle::isModalShow);
}

void TapUntil(Playtest& game, const std::function<bool()>& done) {
    for (int taps = 0; !done(); ++taps) {
        ASSERT_LT(taps, 200) << DescribeUi();
        game.TapAt({640, 20});
        game.Wait(0.4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Castle, PanelsOverPanels,
    testing::Values(PanelOverPanel{"the chest of a quest over the quests",
                                   [](Playtest& game) { game.Run("tap Clown Room\ntap CastleCommands/Command1"); },
                                   [](Playtest& game) {
                                       game.Tap("quest_stars");
                                       game.Until("the chest opens",
                                                  [] { return DialogOpenChest::OpenChestGO()->Active(); });
                                       TapUntil(game, [] { return !DialogOpenChest::OpenChestGO()->Active(); });
                                   },
                                   [] { return Shown(Quest::instance.Get()); },
                                   [](Playtest& game) { game.Tap("Quest/Slider/Panel/Close"); }},
                    PanelOverPanel{"a trap's card over the witch's panel",
                                   [](Playtest& game) { game.Run("tap Witch Room\ntap CastleCommands/Command1"); },
                                   [](Playtest& game) {
                                       game.Tap("Unlocked/Saw");
                                       game.Until("the card", [] { return Shown(DialogUnlock::instance.Get()); });
                                       EXPECT_FALSE(HudShown(game)) << "under the card";
                                       game.PressKey(Key::Escape);
                                   },
                                   [] { return Shown(Witch::instance.Get()); },
                                   [](Playtest& game) { game.PressKey(Key::Escape); }}));

}  // namespace
}  // namespace zorvers
