/*
 * Drives a running game with random input, one step at a time, and records what goes wrong. Play
 * repeats a cycle until the game time is used up: Act rolls one action, the screens are checked, a
 * game that quit is reopened, and dead ends are looked for. Errors thrown by the playtest become
 * faults through Note instead of ending the play. A hook that runs after the game's frames watches
 * for hangs and, while asked to, collects the messages shown. The choices draw on one generator
 * seeded from the options.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "platform/link/client.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "playtest/targets.h"
#include "server/server.h"

namespace zorvers {
namespace {

/// Keys that a player on a computer would press: the hero's arrows and jump, Back, and some that do nothing.
constexpr std::pair<Key, const char*> kKeys[] = {{Key::Left, "Left"},   {Key::Right, "Right"}, {Key::Up, "Up"},
                                                 {Key::Down, "Down"},   {Key::Space, "Space"}, {Key::Escape, "Escape"},
                                                 {Key::Enter, "Enter"}, {Key::P, "P"}};

}  // namespace

void UseMonkeyTimeZone(std::uint64_t seed) {
    // Days and midnights are the player's own: one zone ahead of UTC by a half hour, one far ahead, one behind.
    static constexpr const char* kZones[] = {"UTC", "Asia/Tehran", "Pacific/Auckland", "America/Los_Angeles"};
    // The zone changes every ninth seed, after the shapes and languages have gone through their
    // nine pairs, so 36 seeds in a row meet every combination. Seed 13 gives 13 / 9 = 1, the
    // second zone.
    setenv("TZ", kZones[seed / 9 % std::size(kZones)], 1);
    tzset();
}

PlaytestOptions MonkeyGame(std::uint64_t seed, bool veteran) {
    static constexpr Vec2 kShapes[] = {{1280, 720}, {1024, 768}, {1600, 720}};
    static constexpr Language kLanguages[] = {Language::English, Language::Local, Language::Arabic};
    // The shape changes with each seed and the language with every third: seed 13 takes shape 13 %
    // 3 = 1 and language 13 / 3 % 3 = 1.
    return {.seed = seed, .screenSize = kShapes[seed % 3], .language = kLanguages[seed / 3 % 3], .veteran = veteran};
}

Monkey::Monkey(Playtest& game, MonkeyOptions chosen) : game(game), options(std::move(chosen)), random(options.seed) {
    // The hook holds a pointer to this monkey, which is why the destructor removes it and the
    // class cannot be copied.
    game.afterFrame = [this] {
        hangs.Watch();
        if (!watchMessages || !DialogMessage::IsShow()) return;
        const std::string& key = DialogMessage::instance->Message->Key();
        // A box stays up for many frames, so a key is added only when it differs from the last
        // one: A, A, B, A is kept as A, B, A.
        if (messagesShown.empty() || messagesShown.back() != key) messagesShown.push_back(key);
    };
}

Monkey::~Monkey() { game.afterFrame = nullptr; }

void Monkey::Play() {
    const std::int64_t start = game.FramesPlayed();
    // Time is counted in frames played, so the speed of the machine does not change how long a
    // play lasts.
    const auto seconds = [&] { return static_cast<float>(game.FramesPlayed() - start) * Playtest::kFrameSeconds; };
    while ((played = seconds()) < options.seconds) {
        ++step;
        Act();
        CheckScreens();
        if (Engine::QuitRequested()) {
            // As a player opens the game again after it has closed itself.
            Say("the game has quit");
            Reopen();
        }
        // The step has played frames of its own, so the time is taken again before the trace
        // prints it.
        played = seconds();
        if (options.traceFrom >= 0 && step >= options.traceFrom) Say(Screen());
        WatchForDeadEnd();
    }
    // However it ended, the last holdings must be the server's: from the castle, where a restart leads.
    link::Client::HoldEvents(false);
    Wait(3);
    if (!Quiet()) {
        KillGame();
        Wait(5);
    }
    CompareAfterRestart();
}

// Each band's width is its chance in percent: taps on controls, from 8 to 50, make up 42. With
// faults off, every roll from 82 up is a wait, so the bands beyond 97.3 are never reached.
void Monkey::Act() {
    const float roll = Uniform(0, 100);
    try {
        if (roll < 8)
            FollowGuide();
        else if (roll < 50)
            TapControl();
        else if (roll < 60)
            TapAnywhere();
        else if (roll < 67)
            DragAnywhere();
        else if (roll < 82)
            PressSomeKey();
        else if (roll < 97.3f || !options.faults)
            Wait(Uniform(0.2f, 3));
        else if (roll < 97.5f)
            BeRaided();
        else if (roll < 98.7f)
            DelayReplies();
        else if (roll < 99.3f)
            DropServer();
        else if (roll < 99.6f)
            GarbleReply();
        else if (roll < 99.8f)
            KillGame();
        else
            FillDisk();
    } catch (const PlaytestError& error) {
        Note(error.what());
    }
}

void Monkey::FillDisk() {
    if (!Quiet()) return Wait(1);
    const float seconds = Uniform(2, 20);
    Say(fmt::format("the server's disk is full for {:.1f} s", seconds));
    // The server's list of refusals also holds earlier ones; this count marks where the new ones
    // begin.
    const std::size_t before = game.Server().StorageRefusals().size();
    messagesShown.clear();
    watchMessages = true;
    game.Server().SetDiskFull(true);
    const std::int64_t until = game.FramesPlayed() + static_cast<std::int64_t>(seconds / Playtest::kFrameSeconds);
    while (game.FramesPlayed() < until && !Engine::QuitRequested()) Below(3) ? TapControl() : PressSomeKey();
    game.Server().SetDiskFull(false);
    // The notices wait for each other; each is read and closed.
    for (int reads = 0; reads < 8; ++reads) {
        Wait(1.5f);
        // The button must be seen before front() is taken, and nothing may lie over it, or the tap
        // would land on something else.
        if (DialogMessage::IsShow() && game.Sees("\"ok\"") && Look("\"ok\"").front().obstacle.empty())
            game.Tap("\"ok\"");
    }
    // Watching outlasts the full disk, because a notice may have to wait until the one before it
    // is closed.
    watchMessages = false;
    std::vector<std::string> refused = game.Server().StorageRefusals();
    refused.erase(refused.begin(), refused.begin() + static_cast<std::ptrdiff_t>(std::min(before, refused.size())));
    // The game sends the player's language again at each login until it is stored, and needs to say nothing.
    std::erase(refused, std::string{"SetLang"});
    // One notice is enough, however many requests were refused.
    if (!refused.empty() && std::ranges::count(messagesShown, std::string{"server_storage_full"}) == 0)
        Note(fmt::format("the server refused {} for a full disk, and the game never said so (it showed: {})",
                         fmt::join(refused, ", "),
                         messagesShown.empty() ? "nothing" : fmt::format("{}", fmt::join(messagesShown, ", "))));
}

void Monkey::TapControl() {
    std::vector<Sighting> reachable = Controls();
    std::erase_if(reachable, [](const Sighting& seen) { return !seen.obstacle.empty(); });
    if (reachable.empty()) return Wait(0.5f);
    const Sighting& chosen = reachable[Below(static_cast<int>(reachable.size()))];
    const std::string path = chosen.object ? chosen.object->Path() : "?";
    Say(fmt::format("tap {}", path));
    // A save whose reply is lost must hold back no later save.
    if (options.faults && path.ends_with("SaveButton") && Below(3) == 0) {
        Say("the save's reply is lost");
        link::Client::LoseNextReply("SaveDefense");
    }
    // Read before the tap, since the tap may pay out the production and change the figures to
    // compare with.
    const std::optional<Collection> collection = Collection::Before(path);
    game.TapAt(chosen.position);
    Wait(Uniform(0.1f, 1.5f));
    if (collection) CheckCollection(*collection);
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Engine::ScreenSize();
    return {Uniform(1, size.x - 1), Uniform(1, size.y - 1)};
}

void Monkey::TapAnywhere() {
    const Vec2 at = AnyPoint();
    // The log flips the height: on a screen 720 high, a touch at y 700 is printed as 20.
    Say(fmt::format("tap at {:.0f} {:.0f}", at.x, Engine::ScreenSize().y - at.y));
    game.TapAt(at);
    Wait(Uniform(0.1f, 1));
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    const float seconds = Uniform(0.1f, 1.2f);
    Say(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, Engine::ScreenSize().y - from.y, to.x,
                    Engine::ScreenSize().y - to.y));
    game.TouchDownAt(from);
    game.TouchMoveTo(to, seconds);
    game.TouchUp();
}

void Monkey::PressSomeKey() {
    const auto [key, name] = kKeys[Below(std::size(kKeys))];
    // Half of the presses are let go at once; the others last from 0.1 to 3 seconds.
    const float held = Uniform(0, 1) < 0.5f ? 0 : Uniform(0.1f, 3);
    Say(fmt::format("key {} for {:.1f} s", name, held));
    // Only a short Escape counts as Back; a held one is sent like any other key.
    if (key == Key::Escape && held == 0) return PressBack();
    game.HoldKey(key);
    if (held > 0) Wait(held);
    game.ReleaseKey(key);
}

void Monkey::DelayReplies() {
    const float seconds = Uniform(0.5f, 12);
    Say(fmt::format("replies wait {:.1f} s", seconds));
    link::Client::HoldEvents(true);
    // The player goes on touching meanwhile.
    const int actions = Below(4);
    for (int done = 0; done < actions; ++done) Below(2) ? TapControl() : TapAnywhere();
    Wait(seconds);
    link::Client::HoldEvents(false);
}

// Catches the error here so that the caller still finishes its step, such as releasing a held key
// or letting replies through again.
void Monkey::Wait(float seconds) {
    try {
        game.Wait(seconds);
    } catch (const PlaytestError& error) {
        Note(error.what());
    }
}

void Monkey::Note(std::string what) {
    Say("FAULT " + what);
    faults.push_back({step, played,
                      fmt::format("{} [scene {}, tutorial {}]", what, Scenes::Current(),
                                  Preferences::GetString("CurrentTutorialState", "none"))});
    if (!options.shots.empty()) {
        // Faults of the same step share this name, so a later log replaces the earlier one.
        const std::string name = fmt::format("seed{}-step{}", options.seed, step);
        try {
            game.Shot(options.shots / (name + ".png"));
        } catch (const PlaytestError& error) {
            // The fault is noted all the same; only its picture is missing.
            Say(fmt::format("no picture of the fault: {}", error.what()));
        }
        // With an error code the copy does not throw on failure, so a missing log cannot interrupt
        // the play.
        std::error_code ignored;
        std::filesystem::copy_file(Profile::Folder() / "log.txt", options.shots / (name + ".log"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
}

void Monkey::Say(const std::string& what) const {
    if (options.verbose) fmt::print("{} {:.1f} {}\n", step, played, what);
}

}  // namespace zorvers
