#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/data/enums.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "playtest/targets.h"

namespace zorvers {

namespace server {
class Server;
}

class PlaytestError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct PlaytestOptions {
    /// Holds the profiles and the server's data. Empty: a temporary folder.
    std::filesystem::path dataDir;
    std::string profile = "player";
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
    std::optional<Language> language;
    /// A new profile gets an account with the tutorial behind it and resources to spend, and starts in the castle.
    bool veteran = false;
    /// How many rewards of the cup road a veteran has collected. None: all up to the last room.
    std::optional<int> roadIndex;
    /// A PostgreSQL URL for the server's tables, which further servers of the same world may share. Empty: an SQLite
    /// file in the data folder.
    std::string database;
    /// Builds a scene to run in place of the game, with no server.
    std::function<void()> scene;
};

/// Plays the real game against its own local server on a stepped clock, by touches and keys. Targets are described in
/// targets.h. Whatever cannot be done throws PlaytestError, and so does an error in the game's log.
class Playtest {
public:
    /// Where the game turns when its route cannot be fetched. Not an address of this machine: a server that listens on
    /// every address would take a connection to any of them. The system refuses a stream to the broadcast address.
    static constexpr const char* kNoServerHost = "255.255.255.255";
    static constexpr float kFrameSeconds = 1.f / 60;
    static constexpr float kPatience = 20;

    explicit Playtest(PlaytestOptions chosen = {});
    ~Playtest();

    /// Plays one frame; once the game has quit, only the clocks move.
    void Frame();
    void Wait(float seconds);
    void Until(std::string_view what, const std::function<bool()>& done, float patience = kPatience);
    void Until(std::string_view target, float patience = kPatience);
    void UntilGone(std::string_view target, float patience = kPatience);
    /// Until the hero of an attack run is alive and taking input.
    void UntilTheRunStarts(float patience = kPatience);
    /// From the castle, searches online for lands and passes on from each until the land of `owner` shows. Returns
    /// whether it showed among the first `tries` lands.
    bool SearchFor(const std::string& owner, int tries = 40);
    /// Also waits for the curtain to open.
    void UntilScene(std::string_view name, float patience = kPatience);
    bool Sees(std::string_view target) const { return !Look(target).empty(); }

    /// These wait until a touch would reach the target.
    void Tap(std::string_view target);
    void Drag(std::string_view from, std::string_view to, float seconds = 0.4f);
    void TouchDown(std::string_view target);
    void Wheel(std::string_view target, float notches);
    /// In screen pixels, from the bottom left.
    void TapAt(Vec2 position);
    void TouchDownAt(Vec2 position);
    void TouchMoveTo(Vec2 position, float seconds = 0.4f);
    void TouchUp();
    /// The touch is taken away where it is, as when the window loses the focus.
    void TouchCancel();

    void PressKey(Key key);
    void HoldKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string text);

    void Shot(const std::filesystem::path& file);
    /// Quits and starts the game again; as another player if a profile is named. The server keeps running.
    void Restart(std::string profile = {});
    const std::string& Profile() const { return options.profile; }
    /// Moves the device's and the server's clocks forward without playing.
    void SkipTime(float seconds);
    /// Runs lines in the language of the playtest tool.
    void Run(std::string_view script);

    server::Server& Server() { return *localServer; }
    /// Starts another server on the database of the first, in the same world and on the same clock. The route file
    /// of either may hand it to the game at its next start.
    server::Server& AddServer();
    void StopServer();
    void StartServer();

    /// Frames played since the start, across restarts.
    std::int64_t FramesPlayed() const { return framesPlayed; }

    /// When set, errors stay in the log for the caller to take.
    bool expectsErrors = false;
    /// Called after every frame that the game played.
    std::function<void()> afterFrame;

private:
    void Launch();
    void End();
    void Quit();
    Vec2 Reach(std::string_view target);

    PlaytestOptions options;
    bool ownsDataDir;
    std::atomic<std::int64_t> clockMicros;
    std::unique_ptr<server::Server> localServer;
    std::vector<std::unique_ptr<server::Server>> addedServers;
    std::optional<Engine> engine;
    Vec2 finger;
    std::int64_t framesPlayed = 0;
};

}  // namespace zorvers
