/*
 * Runs the physics on small scenes of boxes, capsules and joints and checks paths, events and
 * queries. Box, Floor and Hero build a scene, a force, impulse or speed sets it in motion, and
 * Steps, Play or Frames moves time on. Runner notes its position and fastest rise in each fixed
 * update, and Heights sums the path up. Witness collects triggers and collisions as short texts,
 * which Take hands over. The hero's origin is at its feet and the floor's top at y 0, so a height
 * of 0 means standing.
 */
#include "platform/physics/physics.h"

#include <ctime>

#include "platform/animation/clip_player.h"
#include "platform/animation/motion_file.h"
#include "platform/physics/ragdoll.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Moves as the hero does, and keeps its path.
class Runner : public Component {
public:
    Ref<Body> body;
    float speed = 0;
    int jumpEvery = 0;
    bool probing = false;
    std::vector<Vec3> path;
    float fastestRise = 0;

private:
    void OnFixedUpdate() override {
        // Noted before this update sets a speed or adds a force, so there is one point for each
        // fixed update, whatever the frame rate.
        path.push_back(Owner().Position());
        fastestRise = std::max(fastestRise, body->velocity.y);
        body->AddForce({0, -19, 0});
        // The sideways speed is set anew each time, so a runner stopped by a wall keeps pushing
        // against it. Falling is capped at 25 units a second.
        body->velocity = {speed, std::max(body->velocity.y, -25.f), 0};
        // The path grows by one point per update, so jumpEvery = 53 jumps at points 53, 106 and so
        // on. The test for 0 comes first, as a remainder by 0 is undefined.
        if (jumpEvery > 0 && path.size() % jumpEvery == 0) body->AddImpulse({0, 13.2f, 0});
        // The results are dropped; the four queries are there to add load to the speed test.
        for (int i = 0; probing && i < 4; ++i) Physics::OverlapSphere(Owner().Position(), 0.6f);
    }
    // Turns once per frame and not per step, so the frame rate test also shows that turning the
    // object leaves the path alone.
    void OnLateUpdate() override { Owner().Rotate({0, 200 * Time::Delta(), 0}); }
};

class Witness : public Component {
public:
    // Leaves the list empty, so each call returns what was heard since the one before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    void OnTriggerEnter(Collider& other) override { heard.push_back("+" + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Owner().name); }
    void OnCollisionEnter(const Collision& hit) override {
        // A normal within about 26 degrees of straight up counts as standing on something, any
        // other as bumping into it.
        heard.push_back((hit.normal.y > 0.9f ? "on " : "against ") + hit.collider->Owner().name);
    }
    void OnCollisionExit(const Collision& hit) override { heard.push_back("off " + hit.collider->Owner().name); }

    std::vector<std::string> heard;
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(std::string name, Vec3 position, Vec3 size = Vec3{1}) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(position);
        return object.Add<BoxCollider>(size);
    }
    static void Floor(int length) {
        // Unit boxes centred at y -0.5 have their tops at 0. They meet at every half unit, so a
        // length of 62 reaches from x -0.5 to 61.5.
        for (int x = 0; x < length; ++x) Box("Floor", {x, -0.5f, 0});
    }
    static Runner& Hero(Vec3 position) {
        Object& object = Object::Create("Hero");
        object.SetPosition(position);
        // The centre sits at half the height, 2.85 / 2 = 1.425, which puts the capsule's lowest
        // point at the object's origin.
        object.Add<CapsuleCollider>(0.5f, 2.85f, Vec3{0, 1.425f, 0});
        Runner& runner = object.Add<Runner>();
        runner.body = object.Add<Body>();
        runner.body->lockRotation = runner.body->lockZ = true;
        return runner;
    }
    static std::pair<float, float> Heights(const Runner& runner) {
        // front() needs at least one point, so an empty path fails the test and gives 0, 0
        // instead.
        if (runner.path.empty()) {
            ADD_FAILURE() << "the runner has no path";
            return {};
        }
        std::pair<float, float> heights{runner.path.front().y, runner.path.front().y};
        for (const Vec3& point : runner.path)
            heights = {std::min(heights.first, point.y), std::max(heights.second, point.y)};
        return heights;
    }
    // Each frame lasts exactly one fixed step, so count frames are count steps of physics.
    void Steps(int count = 1) {
        while (count-- > 0) engine->Frame(Time::kFixedStep);
    }
};

TEST_F(PhysicsTest, AJumpRisesAsDesigned) {
    Floor(1);
    Runner& hero = Hero({});
    Steps(10);
    // The hero has had ten steps to settle on the floor; the 70 that follow, 1.4 seconds, cover
    // the way up and the landing.
    hero.body->AddImpulse({0, 13.2f, 0});
    Steps(70);
    EXPECT_NEAR(Heights(hero).second, 2.89f, 0.005f);
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.005f);
}

TEST_F(PhysicsTest, SeamsNeitherKickNorSlowARunner) {
    Floor(62);
    Runner& hero = Hero({});
    hero.speed = 8.3f;
    // 362 steps at 8.3 end at x 60.09, sixty seams further on and still short of the floor's end
    // at 61.5.
    Steps(362);
    EXPECT_NEAR(hero.Owner().Position().x, 8.3f * 362 * 0.02f, 0.02f);
    EXPECT_LT(hero.fastestRise, 0.01f);
    EXPECT_NEAR(Heights(hero).first, 0, 0.005f);
    EXPECT_NEAR(Heights(hero).second, 0, 0.005f);
}

TEST_F(PhysicsTest, AFastFallDoesNotSinkInAndAWallOfBoxesDoesNotCatch) {
    Floor(12);
    for (int y = 0; y < 40; ++y) Box("Wall", {11, y + 0.5f, 0});
    for (int i = 0; i < 10; ++i) {
        // A fall of 25 a second covers 0.5 in one step. The extra 0.07 per hero makes each one
        // reach the floor at a different point within its step, and the 1.1 puts each at another
        // place relative to the seams.
        Runner& hero = Hero({i * 1.1f, 20 + i * 0.07f, 0});
        hero.speed = i % 2 ? 7.2f : 0;
        hero.body->velocity.y = -25;
        Steps(45);
        EXPECT_NEAR(Heights(hero).first, 0, 0.01f) << i;
        EXPECT_LT(hero.fastestRise, 0.01f) << i;
        // The wall's face is at 10.5 and the capsule's radius is 0.5, so the centre has to stop at
        // 10.
        EXPECT_LT(hero.Owner().Position().x, 10.01f) << i;
        hero.Owner().Destroy();
        Steps();
    }
}

TEST_F(PhysicsTest, AWallStopsARunnerButNotItsJump) {
    Floor(6);
    for (int y = 0; y < 10; ++y) Box("Wall", {5, y + 0.5f, 0});
    Runner& hero = Hero({});
    hero.speed = 8.3f;
    Steps(40);
    // By now the runner is pressed against the wall, and it goes on pushing during the jump. It
    // must slide up past the seams to the full 2.89 and end at x 4, which is the face at 4.5 less
    // the radius.
    hero.body->AddImpulse({0, 13.2f, 0});
    Steps(60);
    EXPECT_NEAR(Heights(hero).second, 2.89f, 0.01f);
    EXPECT_LT(glm::distance(hero.Owner().Position(), {4, 0, 0}), 0.01f);
}

TEST_F(PhysicsTest, ARunnerThatShrinksFitsUnderABeamAndDropsWithTheFloor) {
    Floor(8);
    // The beam's underside is at 2.2 and its near side at 2.5. At 2.85 tall the hero is stopped at
    // x 2; at 2.05 it fits below.
    Box("Beam", {3, 2.7f, 0});
    Runner& hero = Hero({});
    hero.speed = 4;
    Steps(50);
    EXPECT_LT(hero.Owner().Position().x, 2.1f);
    auto& capsule = *hero.Owner().Get<CapsuleCollider>();
    capsule.SetHeight(2.05f);
    // Half the new height keeps the feet at 0. With the old centre the capsule would end 0.4 above
    // the floor.
    capsule.SetCenter({0, 1.025f, 0});
    Steps(50);
    // From x 2, 50 steps at 4 units a second add 4.
    EXPECT_NEAR(hero.Owner().Position().x, 6, 0.1f);
    EXPECT_NEAR(Heights(hero).first, 0, 0.01f);
    hero.speed = 0;
    // Switches off each collider within 1 of the hero's feet except its own capsule, so the floor
    // vanishes under it while it rests there.
    for (const auto& floor : Physics::OverlapSphere(hero.Owner().Position(), 1)) floor->SetEnabled(floor == &capsule);
    Steps(20);
    EXPECT_LT(hero.Owner().Position().y, -2);
}

TEST_F(PhysicsTest, ThePathIsTheSameAtAnyFrameRate) {
    std::vector<std::vector<Vec3>> paths;
    for (const float rate : {60.f, 60.f, 23.f, 144.f}) {
        // A new engine for each rate, so no run inherits anything. The rate of 60 comes twice to
        // show that a run repeats exactly before other rates are compared with it.
        engine.emplace();
        Floor(60);
        Box("Step", {20, 0.5f, 0});
        Runner& hero = Hero({0, 1, 0});
        hero.speed = 8.3f;
        hero.jumpEvery = 53;
        while (hero.path.size() < 300) engine->Frame(1 / rate);
        // At 23 frames a second a frame holds two or three steps, so the path can overshoot 300
        // points and is cut to the common length.
        paths.emplace_back(hero.path.begin(), hero.path.begin() + 300);
        EXPECT_TRUE(paths.back() == paths.front()) << rate;
    }
}

Ref<Object> watched;
std::vector<float> drawnAt;
// The task is set up for the whole program and not for one test, so it does nothing while watched
// is empty.
const EngineTask watch{Phase::Layout, [] {
                           if (watched) drawnAt.push_back(watched->Position().x);
                       }};

TEST_F(PhysicsTest, BodiesAreDrawnMovingEvenly) {
    Body& body = Object::Create("Ball").Add<Body>();
    body.velocity.x = 6;
    Frames(3);
    watched = body.Owner();
    Frames(12);
    // At 6 units a second a frame of 1/60 second moves 0.1. Steps of 0.02 seconds do not line up
    // with such frames: the raw body would move by 0 in some and 0.12 in others.
    for (std::size_t i = 1; i < drawnAt.size(); ++i) EXPECT_NEAR(drawnAt[i] - drawnAt[i - 1], 0.1f, 1e-3f);
    // A position set by hand must show at once, without a glide from the old place.
    body.Owner().SetPosition({50, 0, 0});
    Frames();
    EXPECT_GE(drawnAt.back(), 50);
}

TEST_F(PhysicsTest, TriggersFireOncePerPair) {
    BoxCollider& zone = Box("Zone", {5, 0, 0});
    zone.SetTrigger();
    // A solid box in the same place; if it caused an event, its name would turn up in the lists
    // below.
    Box("Scenery", {5, 0, 0});
    Witness& inZone = zone.Owner().Add<Witness>();
    Object& puppet = Object::Create("Puppet");
    puppet.Add<Body>().kinematic = true;
    Witness& onBody = puppet.Add<Witness>();
    auto& hand = puppet.AddChild("Hand").Add<SphereCollider>();
    Witness& onHand = hand.Owner().Add<Witness>();
    const auto after = [&](const std::function<void()>& change) {
        change();
        Steps(3);
        const auto heard = onBody.Take();
        // The object with the body and the child with the collider hear the same events. The zone,
        // in turn, hears the name of the collider's object, Hand, and not Puppet.
        EXPECT_EQ(heard, onHand.Take());
        return heard;
    };

    EXPECT_THAT(after([&] { puppet.SetPosition({4.2f, 0, 0}); }), ElementsAre("+Zone"));
    EXPECT_THAT(inZone.Take(), ElementsAre("+Hand"));
    EXPECT_THAT(after([&] { zone.SetSize(Vec3{0.2f}); }), ElementsAre("-Zone"));
    // A scale of 5 on a size of 0.2 makes the zone 1 wide again, so it reaches the hand as before.
    EXPECT_THAT(after([&] { zone.Owner().SetLocalScale(5); }), ElementsAre("+Zone"));
    // Switching a zone off sends no exit, nor does destroying it, but switching it on again sends
    // a new enter.
    EXPECT_THAT(after([&] { zone.SetEnabled(false); }), IsEmpty());
    EXPECT_THAT(after([&] { zone.SetEnabled(true); }), ElementsAre("+Zone"));
    EXPECT_THAT(after([&] { hand.Ignore(zone); }), ElementsAre("-Zone"));
    // Ignoring belongs to the pair: the hand set it and the zone lifts it.
    EXPECT_THAT(after([&] { zone.Ignore(hand, false); }), ElementsAre("+Zone"));
    EXPECT_THAT(after([&] { zone.Owner().Destroy(); }), IsEmpty());
}

TEST_F(PhysicsTest, LayersDecideWhatStopsABody) {
    Box("Cloud", {0, 2, 0}).Owner().layer = 3;
    Floor(1);
    Physics::SetLayersMeet(0, 3, false);
    // The hero starts above the cloud, which spans 1.5 to 2.5, and must fall through it; landing
    // there would be heard as "on Cloud".
    Runner& hero = Hero({0, 4, 0});
    Witness& witness = hero.Owner().Add<Witness>();
    Steps(50);
    hero.body->AddImpulse({0, 13.2f, 0});
    Steps(5);
    EXPECT_THAT(witness.Take(), ElementsAre("on Floor", "off Floor"));
}

TEST_F(PhysicsTest, QueriesSeeTheLatestPoses) {
    Runner& hero = Hero({});
    BoxCollider& zone = Box("Zone", {0, 50, 0}, {2, 2, 2});
    zone.SetTrigger();
    // No frame runs in this test, so bounds and queries have to follow objects that were just made
    // or moved.
    EXPECT_FLOAT_EQ(hero.Owner().Get<Collider>()->WorldBounds().Size().y, 2.85f);
    // The ray starts inside the hero's capsule, which it does not report, and the zone is still
    // out of reach.
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, kUp}, 10));

    zone.Owner().SetPosition({0, 6, 0});
    // The direction's length must not count: from y 1 to the zone's underside at 5 is 4, not 4 /
    // 3.
    const auto hit = Physics::Raycast({{0, 1, 0}, kUp * 3.f}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &zone);
    EXPECT_FLOAT_EQ(hit->distance, 4);
    EXPECT_EQ(hit->normal, -kUp);
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, kUp}, 10, MaskOf(4)));
    EXPECT_FLOAT_EQ(Physics::Linecast({3, 1, 0}, {0, 1, 0})->point.x, 0.5f);
    EXPECT_NEAR(Physics::Linecast({0, -3, 0}, {0, 9, 0})->point.y, 0, 1e-5f);

    // The sphere spans 2.8 to 5.2 and so just touches the hero's top at 2.85 and the zone's
    // underside at 5.
    EXPECT_THAT(Physics::OverlapSphere({0, 4, 0}, 1.2f), ElementsAre(hero.Owner().Get<Collider>(), &zone));
    EXPECT_THAT(Physics::OverlapSphere({0, 6, 0}, 0.1f), ElementsAre(&zone));
    // The zone's corner at 1, 7 is 0.71 away, beyond the radius of 0.6, though each axis alone is
    // just 0.5 off.
    EXPECT_THAT(Physics::OverlapSphere({1.5f, 7.5f, 0}, 0.6f), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({0, 6, 0}, Vec3{1}), ElementsAre(&zone));
    EXPECT_THAT(Physics::OverlapBox({1.11f, 6, 0}, {0.1f, 1, 1}), IsEmpty());
}

TEST_F(PhysicsTest, AChainSwingsHoldsAndFollowsItsParent) {
    Object& chain = Object::Create("Chain");
    Ref<Body> last;
    for (int i = 0; i < 8; ++i) {
        Object& ring = chain.AddChild("Ring", {0, -0.5f - i, 0});
        Joint& joint = ring.Add<Joint>();
        joint.anchor = {0, 0.5f, 0};
        // Hands the previous ring's body to the joint and keeps the new one for the next ring. The
        // first ring gets an empty Ref, and its joint holds it to the chain object instead.
        joint.connected = std::exchange(last, ring.Add<Body>());
        last->damping = 0.7f;
    }
    last->AddForce({600, 0, 0});
    Steps(15);
    EXPECT_GT(last->Owner().Position().x, 0.5f);
    // The last ring hangs 7.5 below the chain's origin; the 0.2 allows for some stretch in the
    // joints.
    EXPECT_LT(glm::length(last->Owner().Position()), 7.7f);
    chain.SetPosition({20, 0, 0});
    Play(12);
    EXPECT_LT(glm::distance(last->Owner().Position(), {20, -7.5f, 0}), 0.1f);
}

TEST_F(PhysicsTest, AClonedRagdollIsThrownStaysWholeAndKeepsItsLimits) {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    Object& model = Object::Create("Model");
    model.SetActive(false);
    Object& hips = model.AddChild("Hips", {0, 1.2f, 0});
    hips.AddChild("Head", {0, 0.9f, 0});
    hips.AddChild("Thigh", {0.2f, 0, 0}).AddChild("Shin", {0, -0.6f, 0});
    MakeRagdoll(model, {{"Hips", {0, 0.9f, 0}, 0.35f},
                        {"Head", {0, 0.7f, 0}, 0.35f},
                        {"Thigh", {0, -0.6f, 0}, 0.15f},
                        {"Shin", {0, -0.55f, 0}, 0.15f, {{0, 0, 0}, {120, 0, 0}}}});
    // The ragdoll is made on an inactive model and then copied, so the copy's joints must link the
    // copy's own parts.
    Object& doll = model.Clone();
    doll.SetActive(true);
    for (const auto& body : doll.GetAllInChildren<Body>()) body->AddExplosionForce(5000, {-1, 0, 0.5f}, 5);
    const Object& shin = *doll.FindDeep("Shin");
    for (int step = 0; step < 300; ++step) {
        Steps();
        ASSERT_LT(glm::distance(shin.LocalPosition(), {0, -0.6f, 0}), 0.15f) << step;
        // Where the shin points, seen from the thigh. Bending about x by 0 to 120 degrees turns it
        // towards negative z, so a clearly positive z means a knee bent the wrong way; 0.3 allows
        // about 17 degrees.
        const Vec3 down = shin.LocalRotation() * -kUp;
        ASSERT_LT(down.z, 0.3f) << step;
    }
    EXPECT_GT(shin.Position().x, 5);
    EXPECT_NEAR(shin.Position().y, 0.3f, 0.25f);
}

TEST_F(PhysicsTest, AFullLandPlaysFarFasterThanRealTime) {
    Floor(600);
    const MotionFile& swing = MotionFile::FromText("clip Swing 2 loop\n . rz spin 360\n . y sine 1", "test");
    for (int i = 0; i < 40; ++i) {
        BoxCollider& blade = Box("Blade", {i * 10, 2, 0});
        // As a trigger the blade is met but does not stop the hero, who runs about 249 units in
        // the 30 seconds.
        blade.SetTrigger();
        blade.Owner().Add<ClipPlayer>(swing, true);
    }
    Runner& hero = Hero({});
    hero.speed = 8.3f;
    hero.probing = true;
    const std::clock_t start = std::clock();
    Play(30);
    // std::clock counts processor time in ticks, hence the factor CLOCKS_PER_SEC; 30.0 keeps the
    // division in floating point.
    const double speed = 30.0 * CLOCKS_PER_SEC / (std::clock() - start);
    std::printf("%.0f times real time\n", speed);
    // Loose enough for a build with sanitizers.
    EXPECT_GT(speed, 5);
}

}  // namespace
}  // namespace zorvers
