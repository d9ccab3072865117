/*
 * Disturbs the running game on purpose and notes where it does not recover. Balances are read in a
 * quiet castle, the server is stopped or the game restarted, and the balances are read again and
 * compared. Separately, WatchForDeadEnd compares successive Choices strings, and when they stay
 * the same too long, SomeControlLeadsAway tries controls and gestures; if nothing helps, the game
 * is killed, which runs the same comparison after a restart.
 */
#include <fmt/format.h>

#include <set>

#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "monkey/monkey.h"
#include "platform/link/client.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "playtest/targets.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "run/elixir_to_health.h"
#include "run/player_controller.h"
#include "run/player_manager.h"

namespace zorvers {
namespace {

/// A screen that no control has changed for this long is tried control by control.
constexpr float kSameScreenSeconds = 90;

/// Holdings before a player sees them only count up while a reward is shown, or fly to their counter.
constexpr float kSettleSeconds = 3;

bool CurtainIsDown() { return Loading::instance && Loading::IsFaded(); }

bool RewardShown() {
    return (DialogShowReward::instance && DialogShowReward::instance->Owner().Active()) ||
           (DialogOpenChest::instance && DialogOpenChest::OpenChestGO()->Active());
}

/// The health dialog shows the elixir of its steps as spent before it tells the server of them.
bool ExchangeUnsent() { return ElixirToHealth::Instance && ElixirToHealth::Instance->UnsentExchanges() > 0; }

/// A reset game starts a new player's tutorial, which is no castle to log in to.
bool InTutorial() { return Preferences::GetString("CurrentTutorialState") != "EndOfTutorial"; }

}  // namespace

// Two calls give equal strings when the scene and the set of unobstructed control paths are equal.
// The set sorts the paths and drops repeats, so the order of Controls() has no effect, and neither
// does a changed label or counter on the same controls.
std::string Choices() {
    std::set<std::string> paths;
    for (const Sighting& seen : Controls()) {
        if (seen.obstacle.empty() && seen.object) paths.insert(seen.object->Path());
    }
    return fmt::format("{}|{}", Scenes::Current(), fmt::join(paths, ","));
}

std::optional<Balances> Balances::Shown() {
    if (!UserData::instance) return {};
    int cards = 0;
    for (const itemUnlockClass& card : UserData::instance->unlockedItems) cards += card.cards;
    return Balances{UserData::GetPlayerGold(), UserData::GetPlayerGem(),  UserData::GetPlayerElixir(),
                    UserData::Key(),           UserData::GetPlayerCups(), cards};
}

std::string Balances::Describe() const {
    return fmt::format("gold {} gems {} elixir {} keys {} cups {} cards {}", gold, gems, elixir, keys, cups, cards);
}

bool Monkey::Quiet() const {
    return Scenes::Current() == "Castle" && !CurtainIsDown() && !RewardShown() && !ExchangeUnsent();
}

// Quiet is asked twice because a reward or the curtain may appear during the wait, and a reading
// taken then could catch holdings that are still moving.
std::optional<Balances> Monkey::Settled() {
    if (!Quiet()) return {};
    Wait(kSettleSeconds);
    return Quiet() ? Balances::Shown() : std::nullopt;
}

void Monkey::DropServer() {
    ++serverKills;
    const bool idle = Below(2) == 0;
    const float seconds = Uniform(0, 15);
    Say(fmt::format("server down for {:.1f} s{}", seconds, idle ? ", idle" : ""));
    // Only an idle outage takes a reading, because taps while the server is down could change the
    // holdings by themselves. Without a reading the method returns before comparing.
    const std::optional<Balances> before = idle ? Settled() : std::nullopt;
    game.StopServer();
    if (idle) {
        Wait(seconds);
    } else {
        // The outage is measured by the frame count, not by the number of turns, because the loop
        // plays no frame itself and relies on TapControl and PressSomeKey to advance the count.
        // With a kFrameSeconds of 0.02, 6 seconds would be 300 frames. The last action may run
        // past the end.
        const std::int64_t until = game.FramesPlayed() + static_cast<std::int64_t>(seconds / Playtest::kFrameSeconds);
        while (game.FramesPlayed() < until) Below(3) ? TapControl() : PressSomeKey();
    }
    game.StartServer();
    Wait(8);
    if (!before || !Quiet()) return;
    ++comparisons;
    // An empty optional differs from a filled one, so user data that has gone missing is noted
    // too, as "nothing".
    if (const auto after = Balances::Shown(); after != before)
        Note(fmt::format("after the server came back the game shows {} but showed {}",
                         after ? after->Describe() : "nothing", before->Describe()));
}

void Monkey::KillGame() {
    ++restarts;
    Say("the game is killed");
    CompareAfterRestart();
}

void Monkey::Reopen() {
    // A game that closed itself may have wiped the device on purpose.
    const std::string account = Engine::QuitRequested() ? "" : Preferences::GetString("Username");
    try {
        game.Restart();
    } catch (const PlaytestError& error) {
        // A veteran's game waits for the castle.
        if (!InTutorial()) Note(fmt::format("the game did not come back: {}", error.what()));
    }
    // An account that was empty, or left blank above because the game had quit, is not compared.
    if (const std::string now = Preferences::GetString("Username"); !account.empty() && now != account)
        Note(fmt::format("the device forgot the account {} and now holds '{}'", account, now));
}

void Monkey::CompareAfterRestart() {
    const std::optional<Balances> before = Settled();
    const std::optional<Productions> producing = before ? Productions::Shown() : std::nullopt;
    // The count starts after Settled has waited, so that it matches the moment at which
    // `producing` was read.
    const std::int64_t then = game.FramesPlayed();
    Reopen();
    // The game is reopened even without a reading to compare, since KillGame relies on this method
    // for the restart itself.
    if (!before || InTutorial()) return Wait(2);
    try {
        game.UntilScene("Castle", 40);
    } catch (const PlaytestError& error) {
        return Note(fmt::format("a player who left the castle did not log in again: {}", error.what()));
    }
    Wait(1);
    ++comparisons;
    if (const auto after = Balances::Shown(); after != before)
        Note(fmt::format("a fresh login shows {} but the game showed {}", after ? after->Describe() : "nothing",
                         before->Describe()));
    const auto fresh = Productions::Shown();
    if (!producing || !fresh) return;
    const auto seconds = static_cast<float>(game.FramesPlayed() - then) * Playtest::kFrameSeconds;
    if (const std::string difference = Productions::Differs(*producing, *fresh, seconds); !difference.empty())
        Note(difference);
}

// The timer starts again whenever the choices differ from the last call, so two screens that
// alternate do not count as a dead end.
void Monkey::WatchForDeadEnd() {
    const std::string now = Choices();
    if (now != lastScreen) {
        lastScreen = now;
        sameScreenSince = played;
        return;
    }
    if (played - sameScreenSince < kSameScreenSeconds) return;
    Say("the screen has not changed for a while; trying every control");
    if (!SomeControlLeadsAway()) {
        Note(fmt::format("no control leads away from this screen:\n{}", Screen()));
        KillGame();
    }
    // Without a new start time, a search that succeeded with unchanged choices, as when the hero
    // merely moves, would run again at the next call.
    lastScreen = Choices();
    sameScreenSince = played;
}

bool Monkey::HeroMovesWhenSteered() {
    constexpr float kSteerSeconds = 1, kSomeWay = 0.3f;
    // The second direction helps a hero who stands against something on the right.
    for (const Key key : {Key::Right, Key::Left}) {
        if (!PlayerController::instance || PlayerManager::CurrentSituation != PlayerSituation::Alive) return false;
        const Vec3 from = PlayerController::instance->Owner().Position();
        game.HoldKey(key);
        Wait(kSteerSeconds);
        game.ReleaseKey(key);
        if (PlayerController::instance && glm::length(PlayerController::instance->Owner().Position() - from) > kSomeWay)
            return true;
    }
    return false;
}

bool Monkey::SomeControlLeadsAway() {
    if (HeroMovesWhenSteered()) return true;
    const std::string before = Choices();
    std::vector<Sighting> reachable = Controls();
    std::erase_if(reachable, [](const Sighting& seen) { return !seen.obstacle.empty() || !seen.object; });
    // Paths are kept instead of sightings, because a tap can move or destroy the objects, and Look
    // then finds the control's present place.
    std::vector<std::string> paths;
    paths.reserve(reachable.size());
    for (const Sighting& seen : reachable) paths.push_back(seen.object->Path());
    for (const std::string& path : paths) {
        const std::vector<Sighting> found = Look(path);
        // A control that has gone or been covered since the list was made means that the screen
        // did change, perhaps late after an earlier tap.
        if (found.empty() || !found.front().obstacle.empty()) return true;
        game.TapAt(found.front().position);
        Wait(1.5f);
        if (Choices() != before) return true;
    }
    // Some screens wait for a swipe, such as a land that asks to be looked over.
    const Vec2 screen = Engine::ScreenSize();
    game.TouchDownAt({screen.x * 0.7f, screen.y * 0.5f});
    game.TouchMoveTo({screen.x * 0.3f, screen.y * 0.5f}, 0.6f);
    game.TouchUp();
    Wait(1.5f);
    if (Choices() != before) return true;
    if (PanningFindsAWay(before)) return true;
    game.PressKey(Key::Escape);
    Wait(1.5f);
    if (Choices() != before) return true;
    // A screen that only waits, such as a cinematic, may end by itself.
    Wait(30);
    return Choices() != before;
}

std::string Monkey::Screen() const { return fmt::format("scene {}\n{}", Scenes::Current(), DescribeUi()); }

}  // namespace zorvers
