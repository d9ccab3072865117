/*
 * Holds the table of screens to picture, each with the steps that lead there from a fresh start. A
 * row gives a name, whether the player is a veteran, a script with one command to a line, and for
 * some a function from play_on that takes over when the script has ended. Such functions serve
 * where the steps depend on what the game shows, as with a chest that is tapped until its first
 * card appears. The name also serves as the profile, the picture's file name and the value for
 * --only, so it has to be unique and fit for a file name.
 */
#include "screens/screens.h"

#include "screens/play_on.h"

namespace zorvers {

namespace {

// In the order a new player meets them. Each starts from a fresh profile.
constexpr Screen kScreens[] = {
    {"tutorial-start", false, "wait 2"},
    {"castle", true, ""},
    {"zorv-center", true, "tap ZorvCenterButton"},
    {"editor", true, "tap ZorvCenterButton\ntap DefenseTab\ntap DefenseButton\nuntil scene DefenseEditor\nwait 1"},
    {"editor-inventory", true,
     "tap ZorvCenterButton\ntap DefenseTab\ntap DefenseButton\nuntil scene DefenseEditor\ntap InventoryButton"},
    {"land-info", true,
     "tap ZorvCenterButton\ntap DefenseTab\ntap DefenseButton\nuntil scene DefenseEditor\ntap Land Info Button"},
    {"editor-edit", true,
     "tap ZorvCenterButton\ntap DefenseTab\ntap DefenseButton\nuntil scene DefenseEditor\ntap EditDefense\nwait 1"},
    {"find-match", true, "tap ZorvCenterButton\ntap FindMatch"},
    {"attack-view", true,
     "tap ZorvCenterButton\ntap FindMatch\ntap ElixirToHealth/OnlineAttack\nuntil scene DefenseEditor"},
    {"attack-run", true,
     "tap ZorvCenterButton\ntap FindMatch\ntap ElixirToHealth/OnlineAttack\nuntil scene DefenseEditor\n"
     "tap ViewMode/Attack Button\nwait 3"},
    {"run-menu", true,
     "tap ZorvCenterButton\ntap FindMatch\ntap ElixirToHealth/OnlineAttack\nuntil scene DefenseEditor\n"
     "tap ViewMode/Attack Button\nwait 3\ntap InGameMenuButton"},
    {"run-lost", true,
     "tap ZorvCenterButton\ntap FindMatch\ntap ElixirToHealth/OnlineAttack\nuntil scene DefenseEditor\n"
     "tap ViewMode/Attack Button\nwait 3\nwait 110"},
    {"result-won", true, "", WinTheRun},
    {"result-lost", true,
     "tap ZorvCenterButton\ntap FindMatch\ntap ElixirToHealth/OnlineAttack\nuntil scene DefenseEditor\n"
     "tap ViewMode/Attack Button\nwait 11\ntap SurrenderButton\ntap \"yes\"\nuntil CancleButton\nwait 2"},
    {"chest-open", true,
     "tap Shop Button\nwait 2\nwheel -10 Daily/Offer2\nwait 1\ntap ChestShop1/Buy\ntap BuyChest\nwait 0.2"},
    {"chest-cards", true,
     "tap Shop Button\nwait 2\nwheel -10 Daily/Offer2\nwait 1\ntap ChestShop1/Buy\ntap BuyChest\nwait 2",
     TapToTheFirstCard},
    {"chest-summary", true,
     "tap Shop Button\nwait 2\nwheel -10 Daily/Offer2\nwait 1\ntap ChestShop1/Buy\ntap BuyChest\nwait 2",
     TapToTheSummary},
    {"card-levelup", true,
     "wait 4\ntap Witch Room\ntap CastleCommands/Command1\ntap Unlocked/Saw\ntap UpgradeButton\nwait 2"},
    {"player-levelup", true, "wait 4", UpgradeToTheNextLevel},
    {"zorv-center-defense", true, "tap ZorvCenterButton\ntap DefenseTab"},
    {"zorv-center-story", true, "tap ZorvCenterButton\ntap SingleTab"},
    {"shop", true, "tap Shop Button"},
    {"shop-buy", true, "tap Shop Button\ntap Offer1/Buy"},
    {"shop-gold", true, "tap Gold Plus"},
    {"shop-gems", true, "tap Gem Plus"},
    {"notifications", true, "tap Notifications Button"},
    {"lost-defense", true, "", ComeHomeToALostDefense},
    {"leaderboard", true, "tap Leaderboard Button"},
    {"settings", true, "tap Settings Button"},
    {"cup-road", true, "tap Cup Holder\nwait 2"},
    {"cup-road-start", true, "tap Cup Holder\nwait 1\ntap ToStart\nwait 2"},
    {"chat", true, "tap OverlayButtons/Chat Button"},
    {"chat-stickers", true, "tap OverlayButtons/Chat Button\ntap StickersButton"},
    {"room-witch", true, "wait 3\ntap Witch Room\nwait 2"},
    {"room-witch-0", true, "wait 3\ntap Witch Room\nwait 2\ntap CastleCommands/Command0\nwait 1"},
    {"room-witch-1", true, "wait 3\ntap Witch Room\nwait 2\ntap CastleCommands/Command1\nwait 1"},
    {"room-witch-2", true, "wait 3\ntap Witch Room\nwait 2\ntap CastleCommands/Command2\nwait 1"},
    {"room-player", true, "wait 3\ntap Player Room\nwait 2"},
    {"room-player-0", true, "wait 3\ntap Player Room\nwait 2\ntap CastleCommands/Command0\nwait 1"},
    {"room-player-1", true, "wait 3\ntap Player Room\nwait 2\ntap CastleCommands/Command1\nwait 1"},
    {"room-player-2", true, "wait 3\ntap Player Room\nwait 2\ntap CastleCommands/Command2\nwait 1"},
    {"room-chest", true, "wait 3\ntap Chest Room\nwait 2"},
    {"room-chest-0", true, "wait 3\ntap Chest Room\nwait 2\ntap CastleCommands/Command0\nwait 1"},
    {"room-chest-1", true, "wait 3\ntap Chest Room\nwait 2\ntap CastleCommands/Command1\nwait 1"},
    {"room-bank", true, "wait 3\ntap Bank Room\nwait 2"},
    {"room-bank-0", true, "wait 3\ntap Bank Room\nwait 2\ntap CastleCommands/Command0\nwait 1"},
    {"room-bank-1", true, "wait 3\ntap Bank Room\nwait 2\ntap CastleCommands/Command1\nwait 1"},
    {"room-clown", true, "wait 3\ntap Clown Room\nwait 2"},
    {"room-clown-0", true, "wait 3\ntap Clown Room\nwait 2\ntap CastleCommands/Command0\nwait 1"},
    {"room-clown-1", true, "wait 3\ntap Clown Room\nwait 2\ntap CastleCommands/Command1\nwait 1"},
    {"room-clown-2", true, "wait 3\ntap Clown Room\nwait 2\ntap CastleCommands/Command2\nwait 1"},
    {"room-mine", true, "wait 3\ntap ElixirMine Room\nwait 2"},
    {"room-cinema", true, "wait 3\ntap Cinema Room\nwait 2"},
    {"room-cinema-0", true, "wait 3\ntap Cinema Room\nwait 2\ntap CastleCommands/Command0\nwait 1"},
    {"room-cinema-1", true, "wait 3\ntap Cinema Room\nwait 2\ntap CastleCommands/Command1\nwait 1"},
    {"room-cinema-2", true, "wait 3\ntap Cinema Room\nwait 2\ntap CastleCommands/Command2\nwait 1"},
    {"room-shop", true, "wait 3\ntap Shop Room\nwait 2"},
    {"room-shop-0", true, "wait 3\ntap Shop Room\nwait 2\ntap CastleCommands/Command0\nwait 1"},
    {"room-shop-1", true, "wait 3\ntap Shop Room\nwait 2\ntap CastleCommands/Command1\nwait 1"},
    {"room-shop-2", true, "wait 3\ntap Shop Room\nwait 2\ntap CastleCommands/Command2\nwait 1"},
    {"room-main", true, "wait 3\ntap Main Room\nwait 2"},
    {"room-main-0", true, "wait 3\ntap Main Room\nwait 2\ntap CastleCommands/Command0\nwait 1"},
    {"room-main-1", true, "wait 3\ntap Main Room\nwait 2\ntap CastleCommands/Command1\nwait 1"},
    {"room-main-2", true, "wait 3\ntap Main Room\nwait 2\ntap CastleCommands/Command2\nwait 1"},
    {"quit-question", true, "key Back"},
};

}  // namespace

// The table is a constant that lives as long as the program, so the span and the names in it stay
// valid for any caller. Its order matters: pictures are numbered by position, and a row put in the
// middle renumbers all that follow. A row may have an empty script, like castle, which is pictured
// after the opening half second and the closing second alone. Where the fourth value is left out,
// playOn is empty and the caller skips that step. In a script, a quoted target such as "yes" can
// match a text's key, so the row works in each language.
std::span<const Screen> AllScreens() { return kScreens; }

}  // namespace zorvers
