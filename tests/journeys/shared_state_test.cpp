#include <gmock/gmock.h>

#include <functional>
#include <numeric>
#include <sstream>

#include "castle/castle.h"
#include "castle/castle_data.h"
#include "castle/cinema.h"
#include "castle/credo.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "core/ui/localize_text.h"
#include "journey_play.h"
#include "land/defense_data.h"
#include "land/item.h"
#include "land/wall.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "rules/formulas.h"
#include "run/attack.h"
#include "run/player_manager.h"
#include "server/server.h"
#include "shop_social/dialog_cinema.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_play.h"
#include "support/autopilot.h"
#include "support/journey.h"

// Every state that the game and the server both keep, acted on through the game, then compared with what a fresh
// login shows, after the clock has moved on with the scene left open.
namespace zorvers {
namespace {

/// One value as the game shows it, and how it moves by itself while the scene stays open.
struct Reading {
    const char* what;
    std::function<double()> shown;
    /// Per second of game time; a countdown runs at -1.
    double perSecond = 0;
    double tolerance = 0;
    /// What the act changes it by, where that is known beforehand; then it is read in the castle before the act too.
    std::optional<double> change = {};
};

struct SharedState {
    const char* name;
    /// Acts on the state by touches, and leaves the game on a screen that shows it.
    std::function<void(Playtest&)> act;
    /// Brings a fresh login to that screen.
    std::function<void(Playtest&)> view;
    std::vector<Reading> readings;
    /// With the scene left open after the act.
    float openSeconds = 300;
    /// How many rewards of the cup road the player has collected. None: all up to the last room.
    std::optional<int> roadIndex = {};
};

void PrintTo(const SharedState& state, std::ostream* out) { *out << state.name; }

std::string Username() { return Preferences::GetString("Username"); }

void InCastle(Playtest& game) {
    game.UntilScene("Castle");
    SettleCastle(game);
}

void TapRewardsAway(Playtest& game) {
    game.Wait(1.5f);
    const auto shown = [] {
        return (DialogShowReward::instance && DialogShowReward::instance->Owner().Active()) ||
               (DialogOpenChest::OpenChestGO() && DialogOpenChest::OpenChestGO()->Active());
    };
    for (int taps = 0; taps < 400 && shown(); ++taps) {
        game.TapAt({200, 120});
        game.Wait(0.3f);
    }
    game.Wait(0.5f);
}

void TapCollect(Playtest& game, const Ref<Room>& room) {
    game.Until(
        "the room offers its production", [&] { return room->Collectable; }, 3600);
    game.Tap(fmt::format("{} Room/RoomUI/RoomInfo/Collect", NameOf(room->Kind)));
    game.Wait(3);
}

/// Seconds of a countdown as the HUD writes it ("mm : ss" or "hh : mm : ss").
double ClockText(const std::string& text) {
    std::istringstream parts(text);
    double seconds = 0;
    for (std::string part; std::getline(parts, part, ':');) seconds = seconds * 60 + std::stod(part);
    return seconds;
}

/// An instant, in seconds.
double At(DateTime instant) { return static_cast<double>(instant.time_since_epoch().count()) / 1000; }

double Gold() { return UserData::GetPlayerGold(); }
double Gems() { return UserData::GetPlayerGem(); }
double Elixir() { return UserData::GetPlayerElixir(); }
double Keys() { return UserData::Key(); }
Room& Mine() { return *Castle::instance->goldMine; }
Room& Chest() { return *Castle::instance->chestRoom; }

/// 1 while the HUD counts down to a key although the chest room holds one ready to collect.
double CountdownBesideAReadyKey() {
    const bool countsDown = UIManager::instance->txtKey->GetText().find(':') != std::string::npos;
    return countsDown && Chest().production >= 1 ? 1 : 0;
}

double Cards() {
    int count = 0;
    for (const itemUnlockClass& card : UserData::instance->unlockedItems) count += card.cards + 1000 * card.level;
    return count;
}

double TrapElixir() {
    int elixir = 0;
    for (const Ref<Item>& trap : DefenseData::CollectableItems)
        if (trap) elixir += trap->itemElixir;
    return elixir;
}

void ViewLand(Playtest& game) { OpenOwnLand(game); }

void ViewDraft(Playtest& game) {
    OpenOwnLand(game);
    game.Run("tap DraftTabButton\nwait 1\nuntil scene DefenseEditor\nwait 2");
}

void Nothing(Playtest&) {}

void ViewShop(Playtest& game) { shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1"); }

void ViewBundle(Playtest& game) {
    // The first castle after a login that brought the bundle offers it in a popup of its own.
    if (game.Sees("ShopPopup/Dialog/Skip")) game.Tap("ShopPopup/Dialog/Skip");
    ViewShop(game);
    shop_play::ScrollShopTo(game, "BundleCard/BuyBundle");
}

/// The countdown that a shop's card runs, in seconds; 0 when the card is not shown. The texts say only "2 days" for
/// most of a bundle's time, so the card's own count is read.
double CardCountdown(bool shown, double timeLeft) { return shown ? timeLeft : 0; }

double BundleCountdown() {
    return CardCountdown(Shop::instance->hasLeagueBundle, Shop::instance->LeagueBundle->timeLeft);
}

double DiscountCountdown() { return CardCountdown(Shop::instance->hasDiscount, Shop::instance->Discount->timeLeft); }

/// Opens the shop room on the cup road and buys the league bundle, whose boost doubles the keys' rate.
/// Waits for the key that the HUD counts down to, from the moment the count is read, and collects it.
void CollectTheKeyCountedDownTo(Playtest& game) {
    const double shown = ClockText(UIManager::instance->txtKey->GetText());
    const std::int64_t from = game.Server().Now();
    game.Until(
        "the room offers its production", [] { return Chest().Collectable; }, 3600);
    EXPECT_NEAR(shown, static_cast<double>(game.Server().Now() - from) / 1000, 2)
        << "the HUD's countdown to a key against when the key is ready";
    TapCollect(game, Castle::instance->chestRoom);
}

void BuyTheKeyBoost(Playtest& game) {
    shop_play::CollectTheShopRoom(game);
    if (testing::Test::HasFatalFailure()) return;
    ViewBundle(game);
    game.Tap("BundleCard/BuyBundle");
    TapRewardsAway(game);
}

/// Watches the advert of the cinema room to the end of the wheel's spin and collects the prize.
void SpinTheWheel(Playtest& game) {
    game.Until("an advert is ready", [] { return Ads::IsAdReady(AdsType::Cinema); });
    game.TapAt(Camera::Main()->WorldToScreen(Castle::instance->cinema->Owner().Position()));
    game.Tap("\"ads\"");
    game.Until("the wheel opens", [] { return DialogCinema::instance->Owner().Active(); });
    game.Tap("WatchAds");
    game.Until("AdvertReward", 10);
    game.Tap("AdvertReward");
    game.Until(
        "the wheel stops", [] { return DialogCinema::instance->prizeIndex && !DialogCinema::instance->Spinning(); },
        DialogCinema::kSpinSeconds + 3);
    game.Tap("CollectPrize");
    TapRewardsAway(game);
}

/// From the castle into a run on the land of the player that this profile was, as another player.
void StartAnAttack(Playtest& game) {
    const std::string defender = UserData::GetPlayerName();
    game.Restart("attacker");
    InCastle(game);
    journey::SearchFor(game, defender);
    if (testing::Test::HasFatalFailure()) return;
    game.Tap("ViewMode/Attack Button");
    game.UntilTheRunStarts();
}

/// Gives up an attack, which costs health, and buys health back with elixir.
void RefillHealth(Playtest& game) {
    StartAnAttack(game);
    if (testing::Test::HasFatalFailure()) return;
    // The button is armed ten seconds after the run starts.
    game.Wait(11);
    game.Tap("SurrenderButton");
    game.Tap("\"yes\"");
    game.Until("CancleButton");
    game.Wait(2);
    game.Tap("CancleButton");
    TapRewardsAway(game);
    if (game.Sees("DialogFinishAttack/Sheet/Buttons/BackButton"))
        game.Tap("DialogFinishAttack/Sheet/Buttons/BackButton");
    InCastle(game);
    ASSERT_LT(Attack::PlayerCurrentHealth, Database::GetPlayerHealth(UserData::GetPlayerLevel()));
    game.Tap("ZorvCenterButton");
    game.Tap("FindMatch");
    game.Tap("PlusButton");
    game.Wait(2);
    game.Tap("ElixirToHealth/Panel/Close");
    game.Wait(2);
}

void WinAnAttack(Playtest& game) {
    StartAnAttack(game);
    if (testing::Test::HasFatalFailure()) return;
    journey::RunAttack(game, 60, "");
    game.Until("DoneButton");
    game.Wait(2);
    game.Tap("DoneButton");
    TapRewardsAway(game);
    game.Tap("DialogFinishAttack/Sheet/Buttons/BackButton");
    InCastle(game);
    TapRewardsAway(game);
}

const SharedState kStates[] = {
    {"GoldBoughtWithGems",
     [](Playtest& game) {
         game.Tap("ShopGroup/Gold Plus");
         game.Until("gold_shop3/Buy");
         game.Wait(1.5f);
         game.Tap("gold_shop3/Buy");
         game.Tap("DialogShopConfirm/BuyButton");
         TapRewardsAway(game);
     },
     Nothing,
     {{"gold", Gold}, {"gems", Gems}}},
    {"MineCollected",
     [](Playtest& game) {
         game.SkipTime(1800);
         ReenterCastle(game);
         TapCollect(game, Castle::instance->goldMine);
     },
     Nothing,
     {{"elixir", Elixir}, {"the mine's amount", [] { return Mine().production; }, 240.0 / 3600, 1.5}}},
    {"MineCollectedIntoAFullStore",
     [](Playtest& game) {
         for (int round = 0; round < 2; ++round) {
             game.SkipTime(7200);
             ReenterCastle(game);
             TapCollect(game, Castle::instance->goldMine);
         }
     },
     Nothing,
     // The game drops what the store cannot take from its own count; the server keeps it in the mine, and only a
     // new castle shows it again.
     {{"elixir", Elixir}}},
    {"AllKeysSpent",
     [](Playtest& game) {
         game.Server().SpendKeys(Username(), 5);
         ReenterCastle(game);
     },
     Nothing,
     {{"keys", Keys, 0, 0, -5},
      {"the chest room's amount", [] { return Chest().production; }, 1.0 / 3600, 0.01},
      {"the HUD's countdown to a key", [] { return ClockText(UIManager::instance->txtKey->GetText()); }, -1, 2}}},
    {"KeysMadeWhileAwayWithNoneInHand",
     [](Playtest& game) {
         game.Server().SpendKeys(Username(), 5);
         game.SkipTime(6 * 3600);
         ReenterCastle(game);
     },
     Nothing,
     {{"keys", Keys, 0, 0, -5},
      {"the chest room's amount", [] { return Chest().production; }, 0, 0.01},
      {"a countdown to a key beside a ready one", CountdownBesideAReadyKey, 0, 0, 0}}},
    {"KeyCollectedWhileTheCastleIsOpen",
     [](Playtest& game) {
         game.Server().SpendKeys(Username(), 2);
         game.SkipTime(3000);
         ReenterCastle(game);
         TapCollect(game, Castle::instance->chestRoom);
     },
     Nothing,
     // Two keys spent, and one of them made again and collected.
     {{"keys", Keys, 0, 0, -1}, {"the chest room's amount", [] { return Chest().production; }, 1.0 / 3600, 0.05}}},
    {"TrapElixirCollected",
     [](Playtest& game) {
         BuildAndProveASawLand(game);
         game.SkipTime(5 * 3600);
         OpenOwnLand(game);
         game.Tap("AllCollectButton");
         game.Wait(3);
     },
     ViewLand,
     {{"elixir", Elixir}, {"the traps' elixir", TrapElixir}}},
    {"LandEdited",
     [](Playtest& game) {
         OpenOwnLand(game);
         DragFromInventory(game, "Platform", {8, 13});
         game.Run("tap SaveButton\ntap \"ok\"\nwait 1\nuntil scene DefenseEditor\nuntil ValidateButton\nwait 3");
     },
     ViewDraft,
     {{"gold", Gold},
      {"platforms", [] { return Wall::instance->GetItemCount("Platform"); }},
      {"the land is valid", [] { return DefenseData::ValidatedLand() ? 1.0 : 0.0; }}}},
    {"CardUpgraded",
     [](Playtest& game) {
         game.Run("tap Witch Room\ntap Command1\ntap Unlocked/Saw\ntap UpgradeButton");
         game.Wait(1);
         for (int taps = 0; taps < 100 && game.Sees("DialogCardUpgrade"); ++taps) {
             game.TapAt({200, 120});
             game.Wait(0.3f);
         }
         game.Wait(4);
     },
     Nothing,
     {{"cards", Cards}, {"gold", Gold}, {"xp", [] { return UserData::DebugMenuGetXpTotal(); }}}},
    {"Renamed",
     [](Playtest& game) {
         game.Tap("Settings Button");
         game.Tap("ChangeName");
         game.Tap("NameInput");
         game.Type("Quill");
         game.Tap("SetName");
         game.Wait(1);
     },
     Nothing,
     {{"gems", Gems, 0, 0, -rules::kRenameGems},
      {"the name is the new one", [] { return UserData::GetPlayerName() == "Quill" ? 1.0 : 0.0; }}}},
    {"AttackWon",
     WinAnAttack,
     Nothing,
     {{"cups", [] { return UserData::GetPlayerCups(); }},
      {"xp", [] { return UserData::DebugMenuGetXpTotal(); }},
      {"gold", Gold},
      {"elixir", Elixir},
      {"health", [] { return Attack::PlayerCurrentHealth; }},
      {"gems in the piggy bank", [] { return UserData::GetGemsInPiggyCount(); }},
      {"keys", Keys},
      {"stars of the chest row",
       [] {
           return std::ranges::count_if(OverlayButtons::Instance->Stars,
                                        [](const Ref<Object>& star) { return star->Active(); });
       }},
      {"the first daily quest", [] { return CastleData::instance->daily_actions.at(0).current; }},
      {"the second daily quest", [] { return CastleData::instance->daily_actions.at(1).current; }}}},
    {"HealthRefilled",
     RefillHealth,
     Nothing,
     {{"health", [] { return Attack::PlayerCurrentHealth; }},
      {"elixir", Elixir},
      {"cups", [] { return UserData::GetPlayerCups(); }}}},
    {"KeyBoostBoughtWithTheLeagueBundle",
     BuyTheKeyBoost,
     Nothing,
     {{"the boost's countdown", [] { return ClockText(Credo::instance->TxtBoostTime->GetText()); }, -1, 2},
      {"the keys' rate", [] { return Chest().productionRate; }}},
     300,
     3},
    {"KeyCollectedWhileABoostRuns",
     [](Playtest& game) {
         BuyTheKeyBoost(game);
         if (testing::Test::HasFatalFailure()) return;
         game.Server().SpendKeys(Username(), 2);
         ReenterCastle(game);
         TapCollect(game, Castle::instance->chestRoom);
     },
     Nothing,
     // Two keys spent, and one of them made again at twice the rate while the castle stays open, and collected.
     {{"keys", Keys, 0, 0, -1}, {"the chest room's amount", [] { return Chest().production; }, 2.0 / 3600, 0.05}},
     300,
     3},
    {"KeyMadeDuringABoostBoughtWithTheCastleOpen",
     [](Playtest& game) {
         game.Server().SpendKeys(Username(), 2);
         ReenterCastle(game);
         // The boost is bought with the castle open, and the key is made and collected before it is left.
         BuyTheKeyBoost(game);
         if (testing::Test::HasFatalFailure()) return;
         // Back from the shop's room to the whole castle.
         game.Tap("CastleCommands/Command0");
         SettleCastle(game);
         TapCollect(game, Castle::instance->chestRoom);
     },
     Nothing,
     {{"keys", Keys, 0, 0, -1}, {"the chest room's amount", [] { return Chest().production; }, 2.0 / 3600, 0.05}},
     300,
     3},
    {"KeyCountdownWhileABoostRuns",
     [](Playtest& game) {
         BuyTheKeyBoost(game);
         if (testing::Test::HasFatalFailure()) return;
         game.Server().SpendKeys(Username(), 5);
         ReenterCastle(game);
         CollectTheKeyCountedDownTo(game);
     },
     Nothing,
     {{"keys", Keys, 0, 0, -4}},
     60,
     3},
    {"KeyCountdownWhenABoostIsBoughtWithTheCastleOpen",
     [](Playtest& game) {
         game.Server().SpendKeys(Username(), 5);
         ReenterCastle(game);
         game.Wait(600);
         BuyTheKeyBoost(game);
         if (testing::Test::HasFatalFailure()) return;
         game.Tap("CastleCommands/Command0");
         SettleCastle(game);
         CollectTheKeyCountedDownTo(game);
     },
     Nothing,
     {{"keys", Keys, 0, 0, -4}},
     60,
     3},
    {"LeagueBundleShownAfterTheCastleStayedOpen",
     [](Playtest& game) {
         shop_play::CollectTheShopRoom(game);
         if (testing::Test::HasFatalFailure()) return;
         // The card's count runs on while the shop is shut, and then while it is open.
         game.Wait(600);
         ViewBundle(game);
     },
     ViewBundle,
     {{"the bundle's countdown", BundleCountdown, -1, 2}},
     300,
     3},
    {"ShopOpenedAfterTheCastleStayedOpen",
     [](Playtest& game) {
         game.Wait(600);
         ViewShop(game);
         EXPECT_TRUE(Shop::instance->hasDiscount) << "a discount to count down to";
     },
     ViewShop,
     {{"the daily offers' countdown", [] { return ClockText(Shop::instance->OffersTimeLeft->GetText()); }, -1, 2},
      {"the discount's countdown", DiscountCountdown, -1, 2}}},
    {"AdvertWatchedInTheCinema",
     SpinTheWheel,
     Nothing,
     {{"the cinema's countdown", [] { return ClockText(Cinema::instance->TxtTimer->GetText()); }, -1, 2},
      {"gold", Gold},
      {"gems", Gems}}},
    {"CastleLeftOpen",
     Nothing,
     Nothing,
     {{"the season's end", [] { return At(Database::instance->SeasonEnd); }, 0, 1},
      {"the first daily quest's start", [] { return At(CastleData::instance->daily_actions.at(0).created); }, 0, 1},
      {"the mine's amount", [] { return Mine().production; }, 240.0 / 3600, 1.5}},
     1800},
};

class SharedStateTest : public testing::TestWithParam<SharedState> {
protected:
    Playtest game{{.veteran = true, .roadIndex = GetParam().roadIndex}};
};

TEST_P(SharedStateTest, TheGameShowsWhatAFreshLoginShows) {
    const SharedState& state = GetParam();
    InCastle(game);
    std::vector<double> before;
    for (const Reading& reading : state.readings) before.push_back(reading.change ? reading.shown() : 0);
    state.act(game);
    if (HasFatalFailure()) return;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (const auto change = state.readings[i].change) {
            EXPECT_NEAR(state.readings[i].shown(), before[i] + *change, state.readings[i].tolerance)
                << state.readings[i].what << " right after the act";
        }
    }
    game.Wait(state.openSeconds);

    std::vector<double> shown;
    for (const Reading& reading : state.readings) shown.push_back(reading.shown());
    const std::int64_t then = game.Server().Now();

    game.Restart();
    InCastle(game);
    state.view(game);
    const double passed = static_cast<double>(game.Server().Now() - then) / 1000;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Reading& reading = state.readings[i];
        EXPECT_NEAR(reading.shown(), shown[i] + reading.perSecond * passed, reading.tolerance) << reading.what;
    }
}

INSTANTIATE_TEST_SUITE_P(States, SharedStateTest, testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace zorvers
