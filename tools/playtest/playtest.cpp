/*
 * Starts, steps and ends a game that shares one artificial clock with its server. The engine and
 * the servers read clockMicros through lambdas, and Frame moves it on by a sixtieth of a second
 * before it plays. The constructor brings up the local server, unless a scene takes the game's
 * place, and then launches; Restart repeats only the launch, so the server and the clock carry on.
 * The clock is stored at the end, and a later run on the same data folder goes on from there.
 */
#include "playtest/playtest.h"

#include <fstream>

#include "app/scenes.h"
#include "core/services/loading.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/link/client.h"
#include "platform/render/capture.h"
#include "platform/scene/scenes.h"
#include "platform/services/http.h"
#include "platform/services/settings.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/protected_store.h"
#include "server/server.h"

namespace zorvers {
namespace {

namespace fs = std::filesystem;

/// A fixed morning, so that a run does not depend on the day on which it is made.
constexpr std::int64_t kFirstMorningMicros = 1'800'000'000'000'000;
constexpr const char* kClockFile = "clock.txt";

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "zorvers-playtest-XXXXXX";
    // mkdtemp has replaced the XXXXXX within the string itself, so it now names the new folder.
    if (!mkdtemp(pattern.data())) throw PlaytestError{"cannot make a temporary folder"};
    return pattern;
}

void StoreVeteranAccount(server::Server& server, std::optional<int> roadIndex) {
    const server::Credentials account = server.CreateAccount();
    server.MakeVeteran(account.username, roadIndex);
    Preferences::SetString("Username", account.username);
    ProtectedStore::Set("MDP", account.password);
    Preferences::SetString("CurrentTutorialState", "EndOfTutorial");
    Preferences::SetInt(Service::VersionKey(), 1);
}

/// The game runs many times faster than the real clock by which the server paces each connection.
server::ConnectionLimits SteppedClockLimits() {
    server::ConnectionLimits limits;
    limits.requestsPerSecond = limits.requestBurst = 1e6;
    limits.connectionsPerSecond = limits.connectionBurst = 1e6;
    limits.readBytesPerSecond = std::size_t{1} << 30;
    return limits;
}

}  // namespace

// ownsDataDir reads the member, not the emptied argument, which works because options is declared
// before it. It must be settled before the folder is made, after which dataDir is no longer empty.
Playtest::Playtest(PlaytestOptions chosen) : options(std::move(chosen)), ownsDataDir(options.dataDir.empty()) {
    if (ownsDataDir) options.dataDir = MakeTemporaryFolder();
    std::int64_t stored = kFirstMorningMicros;
    // If there is no file yet, the stream has already failed and leaves the value alone, so the
    // fixed morning stands.
    std::ifstream{options.dataDir / kClockFile} >> stored;
    clockMicros = stored;

    if (!options.scene) {
        localServer = std::make_unique<server::Server>(server::Options{.dataFolder = options.dataDir / "server",
                                                                       .database = options.database,
                                                                       .seed = options.seed,
                                                                       .clock = [this] { return clockMicros / 1000; },
                                                                       .limits = SteppedClockLimits()});
        Settings::Override("route_host", fmt::format("127.0.0.1:{}", localServer->HttpPort()));
        // With our server stopped, the game must not fall back to another one on this machine.
        Settings::Override("server_host", kNoServerHost);
    }
    // No destructor runs for an object whose constructor throws, so without this the overrides and
    // a temporary folder would outlive a failed launch.
    try {
        Launch();
    } catch (...) {
        End();
        throw;
    }
}

Playtest::~Playtest() { End(); }

// The game goes first, while its servers still run, and the data folder last, once nothing uses
// it.
void Playtest::End() {
    Quit();
    addedServers.clear();
    localServer.reset();
    Settings::ClearOverrides();
    std::ofstream{options.dataDir / kClockFile} << clockMicros;
    // This also runs in the destructor, where an exception would end the program, so a failed
    // removal is passed over.
    if (std::error_code ignored; ownsDataDir) fs::remove_all(options.dataDir, ignored);
}

void Playtest::Launch() {
    const fs::path folder = options.dataDir / options.profile;
    // Asked before the profile is opened, as opening it may create the folder. An existing profile
    // keeps its own language and account.
    const bool isNew = !fs::exists(folder);
    Profile::Open(folder);
    link::Client::HoldEvents(false);
    if (isNew && options.language) Preferences::SetInt("Lang", static_cast<int>(*options.language));
    if (isNew && options.veteran) StoreVeteranAccount(*localServer, options.roadIndex);

    engine.emplace(EngineOptions{
        .screenSize = options.screenSize, .seed = options.seed, .utcMillis = [this] { return clockMicros / 1000; }});
    if (options.scene) {
        Scenes::Define("Stage", options.scene);
        Scenes::Load("Stage");
    } else {
        LaunchGame();
    }
    Wait(2 * kFrameSeconds);
    if (options.veteran) UntilScene("Castle");
}

void Playtest::Quit() {
    engine.reset();
    Profile::Close();
}

void Playtest::Restart(std::string profile) {
    Quit();
    if (!profile.empty()) options.profile = std::move(profile);
    Launch();
}

void Playtest::Frame() {
    // The game runs far faster than the wire, so every answer is awaited here and arrives in the very next frame.
    Http::Settle();
    link::Client::SettleAll();
    // A sixtieth of a second is rounded to 16,667 microseconds, so 60 frames move the clock by
    // 1,000,020.
    SkipTime(kFrameSeconds);
    ++framesPlayed;
    // A game that has quit stays closed until it is started again.
    if (Engine::QuitRequested()) return;
    engine->Frame(kFrameSeconds);
    // Called before the log is read, so errors that the callback causes count as the game's.
    if (afterFrame) afterFrame();
    if (expectsErrors) return;
    if (const auto errors = Log::TakeErrors(); !errors.empty())
        throw PlaytestError{"the game logged: " + errors.front()};
}

void Playtest::UntilScene(std::string_view name, float patience) {
    Until(
        fmt::format("the scene {}", name),
        [&] { return Scenes::Current() == name && !(Loading::instance && Loading::IsFaded()); }, patience);
}

void Playtest::SkipTime(float seconds) { clockMicros += std::llround(seconds * 1e6); }

void Playtest::Shot(const fs::path& file) {
    // A failure here shows up in the next step, which then cannot write the file.
    if (std::error_code ignored; file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
    if (!SavePng(CaptureScreen(), file)) throw PlaytestError{"cannot write " + file.string()};
}

// Needs the local server, which does not exist when options.scene is set.
void Playtest::StopServer() {
    localServer->Stop();
    link::Client::SettleAll(true);
}

void Playtest::StartServer() { localServer->Start(); }

server::Server& Playtest::AddServer() {
    if (options.database.empty()) throw PlaytestError{"only servers on a PostgreSQL database share a world"};
    // Numbers start at 2, giving the folder "server2" and the seed plus 2, so that no added server
    // shares either with the first. The returned reference stays valid as more are added, since
    // the vector holds pointers.
    const int number = static_cast<int>(addedServers.size()) + 2;
    return *addedServers.emplace_back(std::make_unique<server::Server>(
        server::Options{.dataFolder = options.dataDir / fmt::format("server{}", number),
                        .database = options.database,
                        .seed = options.seed + number,
                        .clock = [this] { return clockMicros / 1000; },
                        .limits = SteppedClockLimits()}));
}

}  // namespace zorvers
