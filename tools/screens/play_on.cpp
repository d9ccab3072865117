#include "screens/play_on.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "run/attack.h"
#include "run/player_manager.h"
#include "shop_social/notifications.h"
#include "support/autopilot.h"

namespace zorvers {

namespace {

// Top left, clear of the dialogs' buttons: a tap there only hurries an animation on.
constexpr Vec2 kBareSpot{200, 120};

void TapUntil(Playtest& game, std::string_view what, const std::function<bool()>& done) {
    for (int taps = 0; !done(); ++taps) {
        if (taps == 200) throw std::runtime_error(fmt::format("{} never came up", what));
        game.TapAt(kBareSpot);
        game.Wait(0.4f);
    }
}

}  // namespace

void WinTheRun(Playtest& game) {
    // The lands the search brings first are too hard for a beginner; a new player's starter land is not.
    const std::string defender = UserData::GetPlayerName();
    game.Restart("raider");
    if (!game.SearchFor(defender)) throw std::runtime_error(fmt::format("the land of {} never came up", defender));
    game.Tap("ViewMode/Attack Button");
    game.UntilTheRunStarts();
    Autopilot().Drive(game, 60);
    game.Until("DoneButton");
    game.Wait(2);
}

void ComeHomeToALostDefense(Playtest& game) {
    const std::string home = game.Profile();
    WinTheRun(game);
    game.Restart(home);
    game.Until("the new defenses",
               [] { return Notifications::instance && Notifications::instance->NewDefensesOnly(); });
    game.Wait(2);
}

void TapToTheFirstCard(Playtest& game) {
    // Gold and gems come first; a trap's card names its rarity.
    TapUntil(game, "a card", [&] {
        return std::ranges::any_of(std::array{"\"rarity1\"", "\"rarity2\"", "\"rarity3\"", "\"rarity4\""},
                                   [&](const char* rarity) { return game.Sees(rarity); });
    });
}

void TapToTheSummary(Playtest& game) {
    TapUntil(game, "the summary", [&] { return game.Sees("DialogOpenChest/Awards/Award"); });
}

void UpgradeToTheNextLevel(Playtest& game) {
    const int level = UserData::GetPlayerLevel();
    UserData::instance->GainExp(Database::GetLevelExpTotal(level + 1) - UserData::DebugMenuGetXpTotal() - 1, false);
    game.Run("tap Witch Room\ntap CastleCommands/Command1\ntap Unlocked/Saw\ntap UpgradeButton");
    TapUntil(game, "the level-up", [&] { return UserData::GetPlayerLevel() > level && game.Sees("Levelup"); });
    game.Wait(2);
}

}  // namespace zorvers
