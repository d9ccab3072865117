/*
 * Plays the traps of a land against a hero whom the test puts down by hand, and measures what each
 * meeting costs in health. A test first places its items with Put, which adds them to the land and
 * returns the x to aim at. Begin or Open then hands a copy of that land to the attack and loads
 * the scene, so whatever is put afterwards is not in that run. From there the test moves the hero,
 * plays frames, and reads the outcome from the health or from the colliders and objects of the
 * scene.
 */
#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/services/loading.h"
#include "land/land_geometry.h"
#include "land/traps/bullet.h"
#include "land/wall.h"
#include "platform/physics/physics.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "run/player_controller.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"

namespace zorvers {
namespace {

// Rows count upwards: the bridges lie in row 4, and what stands on them goes into row 5.
constexpr int kFloorRow = 4, kOnFloor = 5;
// An item put with this much elixir starts out broken and harmless until it is repaired.
constexpr int kFullOfElixir = 100000;
// This is column 88 (88 - 50), well past column 60, the farthest trap in the tests that wait here.
constexpr float kFarRight = 38;

/// A real run on a long flat land, in which the test puts the hero where it wants.
class TrapsTest : public testing::Test {
protected:
    static const itemsClass& Row(std::string_view name) {
        // The name has to be in the table, as the result of the search is dereferenced as it is.
        return *std::ranges::find(Database::instance->items, name, &itemsClass::name);
    }

    /// Returns the x of its middle. What hangs gets a platform to hang from.
    float Put(std::string_view name, int column, int row, int elixir = 0) {
        const itemsClass& item = Row(name);
        // The platform starts one column further left and sits on top of the item, item.height
        // rows higher. It is pushed first, so it gets the lower id.
        if (item.type == ItemType::UnderPlatform) Put("Platform", column - 1, row + item.height);
        land.LandItems.push_back({static_cast<int>(land.LandItems.size()) + 1, item.id, column, row, elixir, ""});
        // Column 50 is x 0: an item of width 2 in column 20 has its middle at 20 - 50 + 1 = -29.
        return column - 50 + item.width / 2.f;
    }

    void SetUp() override {
        for (int column = 0; column < 90; column += 9) Put("Bridge", column, kFloorRow);
    }

    void Open(PlayerMode mode, int health = 100) {
        land.Land.time = 500;
        Attack::instance->SelectedLandToAttack = std::make_shared<attackData>(land);
        Attack::PlayerCurrentHealth = health;
        Database::PlayerMode = mode;
        // A test may open a land twice. The Wall of the earlier scene would then end the wait at
        // once, so the wait is for a different one.
        const Ref<Wall> before = Wall::instance;
        Loading::LoadScene("DefenseEditor");
        game.Until("a new land", [&] { return Wall::instance && Wall::instance != before; });
        game.UntilScene("DefenseEditor");
    }

    void Begin(int health = 100) {
        Open(PlayerMode::SinglePlayAttack, health);
        game.UntilTheRunStarts();
    }

    static Object& Runner() { return PlayerController::instance->Owner(); }
    static void StandAt(float x) { Runner().SetPosition({x, kGateFloorY, 0}); }
    static int Health() { return static_cast<int>(PlayerHealthManager::instance->Health.Target()); }

    /// What the first hit within that time costs, if there is one.
    int FirstHit(float seconds) {
        // Stops at the first frame that changes the health, so a later hit is never added to the
        // result. 0 means that the time ran out.
        const int before = Health();
        for (float waited = 0; waited < seconds && Health() == before; waited += Playtest::kFrameSeconds) game.Frame();
        return before - Health();
    }

    template <class T>
    static int CountActive() {
        // Searches from every root object, so a component counts wherever it hangs. One that
        // exists but is not running adds nothing.
        int count = 0;
        for (const Ref<Object>& root : Object::Roots()) {
            for (const Ref<T>& found : root->GetAllInChildren<T>()) count += found->IsRunning();
        }
        return count;
    }

    Playtest game{{.veteran = true}};
    attackData land;
};

// Times are in seconds from the moment the hero is put down. The Bomb's 2.4 and 2.7 mean no loss
// for 2.4 seconds, then a hit within the next 0.3.
struct Encounter {
    const char* trap;
    int row;
    /// Where the hero stands, from the trap's middle.
    float offset;
    /// The hit comes between these two times.
    float notBefore, atLatest;
    float height = 0;
};
// GoogleTest finds this by the type of its argument and prints the trap's name where it would
// otherwise print the bytes of the struct.
void PrintTo(const Encounter& meeting, std::ostream* out) { *out << meeting.trap; }

class EveryTrapTest : public TrapsTest, public testing::WithParamInterface<Encounter> {};

TEST_P(EveryTrapTest, HurtsByItsTableDamageAndWhenBrokenOnlyOnceRepaired) {
    const Encounter& meeting = GetParam();
    const float working = Put(meeting.trap, 20, meeting.row), full = Put(meeting.trap, 60, meeting.row, kFullOfElixir);
    const int damage = Row(meeting.trap).damage[0];
    const auto meet = [&](float trapX) {
        Runner().SetPosition({trapX + meeting.offset, kGateFloorY + meeting.height, 0});
        // A trap with a delay is watched twice: first for a hit that comes too early, then for the
        // rest of the window.
        if (meeting.notBefore > 0) {
            EXPECT_EQ(FirstHit(meeting.notBefore), 0);
        }
        return FirstHit(meeting.atLatest - meeting.notBefore);
    };
    Begin();

    EXPECT_EQ(meet(full), 0);
    EXPECT_EQ(meet(working), damage);
    // Time away from both traps shows that nothing goes on hurting, so the next loss belongs to
    // the repaired trap alone.
    StandAt(kFarRight);
    EXPECT_EQ(FirstHit(2), 0);

    for (const Ref<Enemy>& enemy : Wall::instance->itemsRoot->GetAllInChildren<Enemy>()) {
        if (enemy->broken) enemy->Repair();
    }
    EXPECT_EQ(meet(full), damage);
}

// A negative offset puts the hero to the left of the trap: the Cannon has to hit him from 11 away.
const Encounter kEncounters[] = {
    {"Saw", kOnFloor, -1, 0, 0.2f},
    {"UpDownThorn", kOnFloor, 0, 0, 3.1f},
    {"BearTrap", kOnFloor, 0, 0.04f, 0.3f},
    {"Fiery", kOnFloor, 0, 0, 0.2f},
    {"Pendulum", 7, 0, 0, 1.5f},
    {"Golf", kOnFloor, -6, 0, 3.2f},
    {"Tnt", kOnFloor, -1.3f, 0, 0.1f},
    {"Poison", kOnFloor, 0, 0, 0.2f},
    {"FlameThrower", 10, 0, 0, 3.5f},
    {"Bomb", kOnFloor, 1, 2.4f, 2.7f},
    {"Zoobin", kOnFloor, -8, 0, 3},
    {"MovingThorn(OnPlatform)", kOnFloor, 1.5f, 0, 3.1f, 1},
    {"UnderPlatformShooter", 9, -6, 0, 3},
    {"Catapult", kOnFloor, -11, 0, 5},
    {"Beehive", 9, 0, 0, 3},
    {"BallonTNT", 7, 0, 0, 0.1f},
    {"RotaitingBlade", 6, 0, 0, 2.3f},
    {"Cannon", kOnFloor, -11, 0.5f, 2},
    {"Tesla", kOnFloor, -3, 0, 0.2f},
    {"SmartZoobin", kOnFloor, -8, 0.4f, 2},
};
// Test names may hold only letters, digits and underscores, so "MovingThorn(OnPlatform)" becomes
// "MovingThorn". A name without a parenthesis stays whole, because find then gives npos. The
// shortened names must still differ from each other.
INSTANTIATE_TEST_SUITE_P(Traps, EveryTrapTest, testing::ValuesIn(kEncounters), [](const auto& meeting) {
    const std::string name = meeting.param.trap;
    return name.substr(0, name.find('('));
});

TEST_F(TrapsTest, AnAreaHitsAgainAtItsIntervalUntilTheRunEnds) {
    const float fire = Put("Fiery", 20, kOnFloor);
    Begin();
    StandAt(fire);
    EXPECT_GT(FirstHit(0.2f), 0);
    // FirstHit returned at the hit itself, so this and the next line place the second hit between
    // 1.4 and 1.6 seconds after the first.
    EXPECT_EQ(FirstHit(1.4f), 0);
    EXPECT_GT(FirstHit(0.2f), 0);
    PlayerManager::InActiveTrapEvent();
    EXPECT_EQ(FirstHit(4), 0);
}

TEST_F(TrapsTest, WallsShieldFromArcsBlastsFlamesAndArrows) {
    const float tesla = Put("Tesla", 10, kOnFloor), bomb = Put("Bomb", 25, kOnFloor);
    const float flame = Put("FlameThrower", 40, 10), crossbow = Put("Zoobin", 70, kOnFloor);
    for (const int column : {9, 24, 66}) Put("Wall", column, kOnFloor);
    Put("Plank", 40, 8);
    Begin();
    // In kEncounters the same traps hit from about these spots within 0.2, 3.5 and 3 seconds, so 4
    // seconds without a loss are the work of the wall or plank.
    for (const float x : {tesla - 2.8f, flame, crossbow - 8}) {
        StandAt(x);
        EXPECT_EQ(FirstHit(4), 0) << x;
    }
    // Touching the bomb lights it. The hero then waits out the blast behind the wall at column 24.
    StandAt(bomb);
    game.Wait(0.1f);
    StandAt(bomb - 3);
    EXPECT_EQ(FirstHit(5), 0);

    // It is back by now, and can be lit again.
    StandAt(bomb);
    game.Wait(0.1f);
    // There is no wall on this side. A hit from the same distance proves that the blast does reach
    // 3 away.
    StandAt(bomb + 3);
    EXPECT_GT(FirstHit(2.6f), 0);
}

TEST_F(TrapsTest, TimedTrapsLeaveAWayThrough) {
    const std::pair<float, const char*> traps[] = {{Put("UpDownThorn", 10, kOnFloor), "thorns"},
                                                   {Put("Pendulum", 30, 7), "pendulum"},
                                                   {Put("FlameThrower", 50, 10), "flame"}};
    Begin();
    StandAt(kFarRight);
    for (const auto& [x, name] : traps) {
        float safe = 0, longest = 0;
        for (int frame = 0; frame < 420; ++frame) {
            game.Frame();
            // The box takes the hero's place at the trap while he waits far off. It reaches from
            // the gate floor to 2.85 above it.
            const auto met = Physics::OverlapBox({x, kGateFloorY + 1.425f, 0}, {0.5f, 1.425f, 0.5f});
            const bool hurts = std::ranges::any_of(met, [](const Ref<Collider>& other) {
                return other->Tag() == "Enemy" || other->Tag() == "DamageArea";
            });
            safe = hurts ? 0 : safe + Playtest::kFrameSeconds;
            longest = std::max(longest, safe);
        }
        // The lower bound leaves time to pass. The upper one catches a trap that no longer bites,
        // whose safe time would just keep growing.
        EXPECT_THAT(longest, testing::AllOf(testing::Gt(0.7f), testing::Lt(3))) << name;
    }
}

TEST_F(TrapsTest, ShootersKeepOneBeatWhenStartedTwiceAndLeaveNothingFlying) {
    const float crossbow = Put("Zoobin", 80, kOnFloor);
    Put("Golf", 20, kOnFloor);
    Begin();
    StandAt(crossbow - 8);
    game.Wait(0.9f);
    // The start of the run has already set the traps going. A second start must not add a second
    // series of shots.
    PlayerManager::ActiveTrapEvent();
    // Without this, an extra shot soon after the first could go unnoticed.
    PlayerController::instance->hitInvincibilityDuration = 0;
    ASSERT_GT(FirstHit(3), 0);
    EXPECT_EQ(FirstHit(1.8f), 0);

    // Takes the first Enemy found, which is why the Zoobin is put before the Golf.
    const auto shooter = Wall::instance->itemsRoot->GetInChildren<Enemy>();
    EXPECT_NEAR(shooter->forceExplosionPosition.x, Runner().Position().x, 1);
    Runner().SetPosition({crossbow + 4, kGateFloorY, 0});
    game.Wait(4);
    PlayerManager::InActiveTrapEvent();
    game.Wait(12);
    EXPECT_EQ(CountActive<Bullet>(), 0);
}

TEST_F(TrapsTest, ShootersWorkOnAViewedLandButWaitForARun) {
    Put("Golf", 20, kOnFloor);
    Put("Catapult", 40, kOnFloor);
    Put("UnderPlatformShooter", 60, 9);
    Open(PlayerMode::RevengeView);
    game.Until(
        "all three shots", [] { return CountActive<Bullet>() == 3; }, 8);

    Open(PlayerMode::SinglePlayAttack);
    ASSERT_EQ(PlayerManager::CurrentSituation, PlayerSituation::Start);
    game.Until("the run", [] {
        const bool running = PlayerManager::CurrentSituation == PlayerSituation::Alive;
        // The check sits inside the condition, so it is repeated at every poll until the run is
        // alive.
        EXPECT_TRUE(running || CountActive<Bullet>() == 0);
        return running;
    });
}

TEST_F(TrapsTest, FireLeavesNoBodyAndABlastThrowsOneAway) {
    const float fire = Put("Fiery", 20, kOnFloor), tnt = Put("Tnt", 40, kOnFloor);
    Begin(1);
    StandAt(fire);
    game.Wait(0.5f);
    EXPECT_EQ(PlayerManager::CurrentSituation, PlayerSituation::Dead);
    EXPECT_FALSE(Runner().Active());
    EXPECT_FALSE(PlayerManager::ragdoll);

    // Opening the land again brings back a living hero with 1 health, so the blast kills at its
    // first hit too.
    Begin(1);
    StandAt(tnt - 1.2f);
    game.Wait(1);
    ASSERT_TRUE(PlayerManager::ragdoll);
    // The hero stood to the left of the Tnt, so a positive distance means that the body flew away
    // from the blast.
    EXPECT_THAT(tnt - PlayerManager::ragdoll->FindDeep("Hips")->Position().x,
                testing::AllOf(testing::Gt(3), testing::Lt(25)));
}

TEST_F(TrapsTest, ADoorHoldsTheHeroUpAndShutsBehindIt) {
    const float door = Put("Door", 20, kOnFloor);
    Begin();
    // Looks for something solid in the doorway, 2 above the floor.
    const auto isShut = [&] { return !Physics::OverlapSphere({door, kGateFloorY + 2, 0}, 0.1f, kSolidLayers).empty(); };
    StandAt(door - 5);
    // The key stays down to the end, so the hero runs on through the door and clear of it.
    game.HoldKey(Key::Right);
    game.Until(
        "the door", [&] { return Runner().Position().x > door - 1; }, 2);
    EXPECT_TRUE(isShut());
    game.Until(
        "the far side", [&] { return Runner().Position().x > door + 1; }, 2);
    EXPECT_FALSE(isShut());
    game.Wait(1);
    EXPECT_TRUE(isShut());
}

TEST_F(TrapsTest, ASuctionPullsTheHeroAndABalloonWhileItIsOn) {
    const float mouth = Put("Suction", 20, kOnFloor);
    Put("Suction", 40, kOnFloor);
    Put("BallonTNT", 40, 11);
    Begin();
    const Object& balloon = *Wall::instance->itemsRoot->FindDeep("Float");
    // The inner lambda takes y by value because it outlives the call that made it.
    const auto hangsAt = [&](float y) { return [&, y] { return std::abs(balloon.Position().y - y) < 0.1f; }; };
    game.Until("the balloon down", hangsAt(kGateFloorY + 2), 8);
    game.Until("the balloon back", hangsAt(-2), 4);

    // The balloon's return shows that the suction is off. The hero must therefore stay put for
    // half a second, and be drawn to the middle when it comes on again.
    StandAt(mouth + 0.9f);
    game.Wait(0.5f);
    EXPECT_NEAR(Runner().Position().x, mouth + 0.9f, 0.05f);
    game.Wait(1.5f);
    EXPECT_NEAR(Runner().Position().x, mouth, 0.05f);
    EXPECT_EQ(Health(), 100);
}

}  // namespace
}  // namespace zorvers
