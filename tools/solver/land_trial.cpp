/*
 * Plays a land in the real game with given keys and measures how the run went. LandFacts::Read
 * takes what is needed from the land file, and the Trial constructor sets up the accounts or
 * levels that the land calls for. Each Play then goes through Enter, which loads the land and
 * waits for the hero to be ready, and feeds the pilot's keys in one frame at a time while it
 * samples progress, health and path. Most of the game's state is reached through global instances,
 * so the order of these steps matters.
 */
#include "solver/land_trial.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "core/data/database.h"
#include "core/services/loading.h"
#include "land/item.h"
#include "land/wall.h"
#include "net/service.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"
#include "run/attack.h"
#include "run/player_controller.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "run/replay/replay_manager.h"
#include "server/identity.h"
#include "server/server.h"

namespace zorvers::solver {
namespace {

namespace fs = std::filesystem;

/// Every try starts the land's traps and the hero's entrance from the same numbers.
constexpr std::uint64_t kRunSeed = 7;
/// The game lays no barrel this near the gate.
constexpr float kFirstBarrelX = -45;
constexpr int kTutorialTrap = 101;
const Vec2 kTutorialTrapTile{90, 21};
/// The place where the hero stands still at the bank.
const Vec2 kBank{54.7f, 6};

bool Is(PlayerSituation phase) { return PlayerManager::CurrentSituation == phase; }

// A bot's land uses the level in its file. Single lands 1 and 2 give level 1, and from there the
// level rises every three lands: 3 to 5 give 2, 6 to 8 give 3.
int AttackerLevelOf(LandKind kind, int id, int ownerLevel) {
    if (kind == LandKind::Bot) return ownerLevel;
    if (kind == LandKind::Start) return 1;
    if (id <= 2) return 1;
    return 2 + (id - 3) / 3;
}

// Spaces part the points, so none may stand beside a comma: "-12,4 3.5,6" is two points, but "12,
// 4" throws.
std::vector<Vec2> PointsOf(const std::string& text) {
    std::vector<Vec2> points;
    std::istringstream words(text);
    for (std::string point; words >> point;) {
        const std::size_t comma = point.find(',');
        if (comma == std::string::npos) throw std::runtime_error("a barrel is written x,y");
        points.emplace_back(std::stof(point.substr(0, comma)), std::stof(point.substr(comma + 1)));
    }
    return points;
}

/// How far along its waypoints, and then the bank, a point has come.
class Progress {
public:
    // With the bank as the last point the list is never empty, so Reach may read the first point.
    explicit Progress(std::vector<Vec2> waypoints) : points(std::move(waypoints)) { points.push_back(kBank); }

    // Returns the points passed plus the share of the way to the next. Between (0,0) and (10,0),
    // with one point passed, a hero at (6,0) is 4 away and gets 1.6. Points count only in order
    // and stay passed, but the share falls when the hero turns back, so Play keeps the best value.
    float Reach(Vec2 at) {
        while (next < points.size() && glm::distance(at, points[next]) < kNear) ++next;
        if (next == points.size()) return static_cast<float>(next);
        // The first point has no predecessor, so its way is taken to begin 10 units to the left of
        // it.
        const Vec2 from = next == 0 ? points[0] + Vec2{-10, 0} : points[next - 1];
        // The minimum of 1 avoids a division by zero where two points coincide.
        const float span = std::max(1.f, glm::distance(from, points[next]));
        // Capped at 0.99, so that only passing a point yields the next whole number.
        return static_cast<float>(next) + std::clamp(1 - glm::distance(at, points[next]) / span, 0.f, 0.99f);
    }

private:
    static constexpr float kNear = 3;
    std::vector<Vec2> points;
    std::size_t next = 0;
};

// Sends only the changes of the direction keys, which therefore stay down between frames. A jump
// is pressed and released at once, so two jump frames in a row make two presses.
void Hold(Keys& held, const Keys& wanted) {
    for (const auto& [key, was, now] : {std::tuple{Key::Left, held.left, wanted.left},
                                        {Key::Right, held.right, wanted.right},
                                        {Key::Up, held.up, wanted.up}}) {
        if (was != now) now ? InputFeed::PressKey(key) : InputFeed::ReleaseKey(key);
    }
    if (wanted.jump) {
        InputFeed::PressKey(Key::Space);
        InputFeed::ReleaseKey(Key::Space);
    }
    held = wanted;
    held.jump = false;
}

}  // namespace

LandFacts LandFacts::Read(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // The kind comes from where the file lies, not from its text: a folder named "bots" makes it a
    // bot's land, and the name "start" overrides that.
    LandFacts land{.file = file, .kind = file.parent_path().filename() == "bots" ? LandKind::Bot : LandKind::Single};
    if (file.stem() == "start") land.kind = LandKind::Start;
    int ownerLevel = 1;
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(": ");
        // Lines without a ": " are passed over, and keys not listed below have no effect.
        if (line.starts_with("//") || colon == std::string::npos) continue;
        const std::string key = line.substr(0, colon), value = line.substr(colon + 2);
        if (key == "id") land.id = std::stoi(value);
        if (key == "time") land.seconds = std::stoi(value);
        if (key == "level") ownerLevel = std::stoi(value);
        if (key == "barrels") land.waypoints = PointsOf(value);
    }
    if ((land.id < 1 && land.kind != LandKind::Start) || land.seconds < 1 || land.waypoints.empty())
        throw std::runtime_error(file.string() + ": it needs an id, a time and barrels");
    // Worked out after the loop, because the level and id lines may come in any order.
    land.attackerLevel = AttackerLevelOf(land.kind, land.id, ownerLevel);
    return land;
}

fs::path LandFacts::Beside(const char* extension) const { return fs::path(file).replace_extension(extension); }

Trial::Trial(LandFacts facts) : land(std::move(facts)), game({.veteran = true}) {
    if (land.kind == LandKind::Single) game.Server().OpenSingleLevels(Preferences::GetString("Username"), land.id);
    if (land.kind == LandKind::Start) {
        // Another veteran, whose land is still the one that every player starts with.
        const server::Credentials owner = game.Server().CreateAccount();
        game.Server().MakeVeteran(owner.username);
        defender = server::AccountOfUsername(owner.username);
    }
}

void Trial::Enter() {
    // Enter picks the land, waits until it and its scene have loaded, and only then sets the
    // health and the seed and starts the attack.
    Attack& attack = *Attack::instance;
    // The last try's land stays until the new one comes: a dialog of its end may still be due.
    const std::shared_ptr<attackData> last = attack.SelectedLandToAttack;
    if (land.kind == LandKind::Single) {
        Attack::SetSingleLevelCode(land.id);
        Database::PlayerMode = PlayerMode::SinglePlayView;
        Loading::LoadScene("DefenseEditor");
    } else {
        Database::PlayerMode = PlayerMode::View;
        Service::Instance->GetNextCandidateDefender(-1, land.kind == LandKind::Bot ? land.id : defender, -1);
    }
    // The old land stays selected until the new one arrives, so it has to be told apart from it.
    // As `last` keeps the old one alive, the new one cannot turn up at the same address.
    game.Until("the land", [&] { return attack.SelectedLandToAttack && attack.SelectedLandToAttack != last; });
    game.UntilScene("DefenseEditor");
    Attack::PlayerCurrentHealth = Database::GetPlayerHealth(land.attackerLevel);
    // Seeded after the waits, so that whatever was drawn during loading has no effect on the run.
    Random() = RandomStream{kRunSeed};
    land.kind == LandKind::Single ? attack.AttackSingleMode() : attack.AttackCandidate();
    game.Until("the end of the entrance", [] { return Is(PlayerSituation::Alive); });
    if (land.kind == LandKind::Start) {
        // Where the tutorial has the new player build the first trap.
        Wall::instance->ItemAdd(kTutorialTrap, 1, kTutorialTrapTile, false)->DisableEditMode();
        PlayerManager::ActiveTraps();
    }
    // Single levels are not recorded by the game itself.
    if (land.kind == LandKind::Single) ReplayManager::instance->StartRecorder(PlayerController::instance->Owner());
}

// The try ends at `maxFrames`, when the hero is no longer alive in play, or after more than
// `patience` frames without a new best progress, whichever comes first.
Outcome Trial::Play(const Pilot& pilot, int maxFrames, int patience) {
    Enter();
    Outcome outcome;
    const auto health = [] { return static_cast<int>(PlayerHealthManager::instance->Health.Target()); };
    outcome.fullHealth = outcome.health = health();
    Progress progress(land.waypoints);
    // Turns the sampling interval into frames: 0.5 s at 60 frames a second gives 30. The minimum
    // of 1 keeps the remainder below from dividing by zero.
    const int sampleFrames =
        std::max(1, RoundToInt(static_cast<float>(Attack::PathSamplingInterval) / Playtest::kFrameSeconds));
    Keys held;
    int frame = 0;
    for (; frame < maxFrames && Is(PlayerSituation::Alive) && frame - outcome.progressFrame <= patience; ++frame) {
        const Keys keys = pilot(frame);
        Hold(held, keys);
        // Stored for every frame, including those without keys, so that the index is the frame
        // number and Replay can use the list as it is.
        outcome.keys.push_back(keys);
        game.Frame();
        if (watch) watch(frame, game);
        // The controller can vanish during a frame, and the rest of the loop reads the hero's
        // position through it.
        if (!PlayerController::instance) break;
        const Vec2 feet = PlayerController::instance->Owner().Position();
        const Vec2 centre = feet + Vec2{0, PlayerController::instance->PlayerCenterPoint()};
        if (const float reached = progress.Reach(centre); reached > outcome.progress) {
            outcome.progress = reached;
            outcome.progressFrame = frame;
        }
        // `outcome.health` holds the lowest value so far. In 100, 80, 90, 85 only the drop to 80
        // is noted as a hit.
        if (const int now = health(); now < outcome.health) {
            outcome.health = now;
            if (outcome.firstHitFrame < 0) outcome.firstHitFrame = frame;
            outcome.hitFrames.push_back(frame);
        }
        const auto near = [&](Vec2 point) {
            return glm::distance(point, feet) < static_cast<float>(Attack::PathSamplingDistance);
        };
        // The spacing is checked against every earlier point, not just the last, so a way walked
        // twice is not sampled twice where the points lie close enough.
        if ((frame + 1) % sampleFrames == 0 && feet.x > kFirstBarrelX && std::ranges::none_of(outcome.path, near))
            outcome.path.push_back(centre);
    }
    // Releases what the pilot still held, or the keys would stay down into the next try.
    Hold(held, {});
    outcome.frames = frame;
    // The situation is read before the wait below lets the game run on.
    outcome.reachedBank = Is(PlayerSituation::End);
    outcome.died = Is(PlayerSituation::Dead);
    // Ends the recording that Enter started for single lands, before the ghost is fetched.
    if (land.kind == LandKind::Single) ReplayManager::instance->Stop();
    if (outcome.reachedBank) outcome.ghost = ReplayManager::instance->GetValidationData();
    // Lets the replies of the run arrive while the land is still there.
    game.Wait(1);
    return outcome;
}

Outcome Trial::Replay(const Inputs& inputs) {
    // Frames past the end get no keys. For 300 inputs the run may take 301 frames, and a patience
    // of 301 can never cut it short.
    return Play([&](int frame) { return frame < std::ssize(inputs) ? inputs[frame] : Keys{}; },
                static_cast<int>(inputs.size()) + 1, static_cast<int>(inputs.size()) + 1);
}

}  // namespace zorvers::solver
