#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "castle/room.h"
#include "playtest/lip_hangs.h"
#include "playtest/playtest.h"

namespace zorvers {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    /// Of the game's own clock.
    float seconds = 3600;
    /// Lets replies wait, drops the connection, and kills the server and the game now and then.
    bool faults = true;
    /// Prints each step to standard output.
    bool verbose = false;
    /// From this step on, also prints what the screen shows after each step.
    int traceFrom = -1;
    /// Where a picture of the screen and the game's log are saved at each fault; none if empty.
    std::filesystem::path shots;
};

/// The scene and the controls that a touch would reach: what a player can do here.
std::string Choices();

/// Whether a dialog or panel covers the castle or the editor, by what the screen shows as well as by the flags.
bool SceneCovered();
/// Whether the message box asks to leave the castle or the editor.
bool AsksToLeave();
/// What two screens show that cannot both be right: a darkened scene that still takes its touches, or a dialog that
/// opened by itself over another one. Empty when they agree.
std::vector<std::string> ScreenDisagreements();

/// The game that a seed plays: its screen's shape and its language follow from the seed.
PlaytestOptions MonkeyGame(std::uint64_t seed, bool veteran);
/// The time zone that a seed plays in; it takes effect for the whole process.
void UseMonkeyTimeZone(std::uint64_t seed);

/// The client's holdings, as it shows them.
struct Balances {
    int gold = 0, gems = 0, elixir = 0, keys = 0, cups = 0, cards = 0;

    bool operator==(const Balances&) const = default;
    std::string Describe() const;
    /// What the game shows now; empty before a login.
    static std::optional<Balances> Shown();
};

/// What the producing rooms and the castle's countdowns show, in whole units.
struct Productions {
    int mine = 0, keys = 0;
    std::optional<int> keyCountdown;
    float mineRate = 0;
    /// As the key maker and the cinema room write them; empty while none runs.
    std::string boost, cinema;
    /// The server's clock as the game last set it, and the ends of the league bundle, of the daily offers and of the
    /// discount as the shop holds them, in seconds; none when there is none. The shop's cards count down to these.
    std::int64_t clock = 0;
    std::optional<std::int64_t> bundleEnd, offersEnd, discountEnd;
    /// The bundle card's own count, while the shop shows it.
    std::optional<int> bundleCard;

    /// Empty outside the castle.
    static std::optional<Productions> Shown();
    /// Empty if a fresh login agrees with what the game showed `seconds` earlier.
    static std::string Differs(const Productions& shown, const Productions& fresh, float seconds);
};

/// A tap on the bubble of a producing room, and what it should pay.
struct Collection {
    Ref<Room> room;
    int shown = 0, held = 0, paid = 0;

    /// Empty unless the path is the bubble of a room that offers its production.
    static std::optional<Collection> Before(const std::string& path);
};

/// What went wrong in a monkey's play, each with the step at which it was seen.
struct MonkeyFault {
    int step = 0;
    float second = 0;
    std::string what;
};

/// Plays the game by random touches, drags, keys and Back, mostly on the controls that show and now and then as the
/// tutorial guides, and now and then makes replies late, drops the connection, or kills the server or the game. It
/// notes every logged error, every screen that no control leads away from, and every difference between the shown
/// holdings and a fresh login's.
class Monkey {
public:
    Monkey(Playtest& game, MonkeyOptions chosen);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Plays for the chosen time; then compares the holdings once more.
    void Play();

    const std::vector<MonkeyFault>& Faults() const { return faults; }
    float Played() const { return played; }
    int Steps() const { return step; }
    int Restarts() const { return restarts; }
    int ServerKills() const { return serverKills; }
    int Comparisons() const { return comparisons; }
    /// The hero's hangs under a ledge's lip in the runs that it played.
    const LipHangs& Hangs() const { return hangs; }

private:
    void Act();
    /// Does what the tutorial shows: taps where its hand points, or runs a stretch of its run as a beginner would.
    /// Outside the tutorial, a tap on some control.
    void FollowGuide();
    /// Drags the trap that the design lesson placed onto the place that it marks; tells whether there was one.
    bool DragOntoMark();
    /// Drags a card out of the inventory while the design lesson shows how; tells whether it did.
    bool DragCardOut();
    /// Types a made-up name into a field that the tutorial asks to fill; tells whether there was one.
    bool FillInAName();
    void RunAStretch();
    void TapControl();
    void TapAnywhere();
    void DragAnywhere();
    void PressSomeKey();
    /// Back over a dialog or a panel closes it; it never asks to leave the scene beneath.
    void PressBack();
    /// Notes each kind of disagreement between screens once.
    void CheckScreens();
    void DelayReplies();
    void DropServer();
    void KillGame();
    /// Garbles a reply of the next login, which the game must find its way past.
    void GarbleReply();
    /// Another player attacks this one's land; then this one watches the defense's replay from the battle log, whose
    /// end must show each player's own cup change as the server booked it.
    void BeRaided();
    /// As the other player, finds the land of `owner` and runs it; tells whether it came to a run, and how the raider's
    /// cups changed.
    bool RaidFrom(const std::string& owner, int& cupChange);
    /// Lets the server's disk be full for a while as the player goes on; every request that the server refused for it
    /// must have been told to the player.
    void FillDisk();
    /// After a tap on a room's bubble: the counter gained what the room showed, and the mine kept what did not fit.
    void CheckCollection(const Collection& collection);

    /// Plays on while the game is busy, and notes what it logs.
    void Wait(float seconds);
    void Note(std::string what);
    void Say(const std::string& what) const;
    /// In the castle with nothing on its way to a counter.
    bool Quiet() const;
    /// What the game shows once it has been left alone for a moment; empty if it is not quiet.
    std::optional<Balances> Settled();
    void CompareAfterRestart();
    /// Starts the game again, without comparing.
    void Reopen();
    void WatchForDeadEnd();
    bool SomeControlLeadsAway();
    /// A run shows the same stick for as long as it lasts; a hero who moves when steered is no dead end.
    bool HeroMovesWhenSteered();
    /// Drags the castle's camera back to its home view and taps the rooms that show there; tells whether the screen
    /// then offers something new. A screen whose way out was only panned away is no dead end.
    bool PanningFindsAWay(const std::string& before);
    std::string Screen() const;

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>{low, high}(random); }
    int Below(int count) { return std::uniform_int_distribution<int>{0, count - 1}(random); }
    Vec2 AnyPoint();

    Playtest& game;
    MonkeyOptions options;
    std::mt19937_64 random;
    std::vector<MonkeyFault> faults;
    float played = 0;
    int step = 0, restarts = 0, serverKills = 0, comparisons = 0;
    std::string lastScreen;
    /// The keys of the messages that the game has shown, frame by frame, while they are watched.
    std::vector<std::string> messagesShown;
    bool watchMessages = false;
    std::map<std::string, bool> seenDisagreements;
    float sameScreenSince = 0;
    LipHangs hangs;
};

}  // namespace zorvers
