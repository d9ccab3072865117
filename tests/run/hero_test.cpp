/*
 * Plays a hero through jumps, walls, chains, springs, damage, camera and ragdoll cases by feeding
 * raw key and touch input and stepping the engine. Most tests call Begin first, as it fills the
 * static game state and builds the hero they then read through At, State and Health; the ragdoll
 * test uses bare models instead. Waiting goes through Until, which gives up after a set game time,
 * so a state that never comes fails a test instead of hanging it.
 */
#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/data/login_payload.h"
#include "core/data/user_data.h"
#include "core/services/services_layout.h"
#include "land/item_templates.h"
#include "land/land_geometry.h"
#include "land/traps/chain.h"
#include "land/traps/enemy.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"
#include "run/animation_player.h"
#include "run/attack.h"
#include "run/camera_target_follow.h"
#include "run/character_handler.h"
#include "run/hero_layout.h"
#include "run/input_manager.h"
#include "run/player_controller.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "run/player_ragdoll_manager.h"
#include "run/replay/replay_player_controller.h"
#include "support/engine_test.h"
#include "support/login_fixture.h"

namespace zorvers {
namespace {

/// A hero under control at the origin, on a floor that ends at x 0.5, with no run around it.
class HeroTest : public EngineTest {
protected:
    // Sets the static fields anew, since statics keep what an earlier test left in them. User data
    // comes before the hero is built, and the closing half second lets it settle on the floor,
    // whose top is at y 0.
    void Begin(PlayerMode mode = PlayerMode::SinglePlayAttack) {
        Object::Create("Database").Add<Database>();
        Object::Create("UserData").Add<UserData>();
        ASSERT_TRUE(ApplyLoginReply(SmallLoginReply()));
        UserData::SetLevel(1);
        BuildAudio();
        Database::PlayerMode = mode;
        Attack::PlayerCurrentHealth = 100;
        Attack::DeadzoneDamageMultiplier = 0.25f;
        PlayerManager::CurrentSituation = PlayerSituation::Alive;

        Block({-20, -1}, {0.5f, 0});
        hero = BuildHero(Object::Create("Run"));
        BuildRunControls();
        hero->Owner().SetPosition({});
        hero->Owner().SetActive(true);
        hero->SetCharacter(AddHeroModel(hero->Owner(), Hero::Girl, kRunController));
        hero->character->GetAnimator().Play("Idle");
        PlayerHealthManager::instance->SetEnabled(true);
        Play(0.5f);
    }

    // Derives centre and size from two opposite corners: {-20, -1} to {0.5, 0} gives a box centred
    // on (-9.75, -0.5), 20.5 wide and 1 high.
    static BoxCollider& Box(Vec2 min, Vec2 max) {
        Object& box = Object::Create("Box");
        box.SetPosition({(min + max) / 2.f, 0});
        return box.Add<BoxCollider>(Vec3{max - min, kPlatformDepth});
    }
    static void Block(Vec2 min, Vec2 max) { Box(min, max).Owner().layer = kGroundLayer; }
    static Object& Trigger(const char* tag, Vec2 min, Vec2 max) {
        BoxCollider& box = Box(min, max);
        box.SetTrigger();
        box.Owner().tag = tag;
        return box.Owner();
    }

    Vec3 At() const { return hero->Owner().Position(); }
    PlayerState State() const { return hero->playerState.currentState; }
    static double Health() { return PlayerHealthManager::instance->Health.Target(); }
    // Asks before the first frame, so a condition that already holds costs no time, and once more
    // at the end. A predicate with side effects therefore has to bear two calls on the same frame.
    bool Until(const std::function<bool()>& done, float patience = 3) {
        for (float waited = 0; waited < patience && !done(); waited += kFrame) Frames();
        return done();
    }
    bool UntilIn(PlayerState state) {
        return Until([&] { return State() == state; });
    }
    // Press and release both come before a frame runs, so a tap with no held time has to be
    // enough. The two frames let callers read the resulting state straight away.
    void PressJump() {
        InputFeed::PressKey(Key::Space);
        InputFeed::ReleaseKey(Key::Space);
        Frames(2);
    }
    // The comma makes the predicate false each time, so the full span is played while top gathers
    // the peak. A hero that does not rise gives back the height it had at the call.
    float HighestWithin(float seconds) {
        float top = At().y;
        Until([&] { return top = std::max(top, At().y), false; }, seconds);
        return top;
    }

    Ref<PlayerController> hero;
};

struct Leap {
    float gap, step;
    bool cleared;
};
class HeroLeapTest : public HeroTest, public testing::WithParamInterface<Leap> {};

TEST_P(HeroLeapTest, ARunningJumpClearsWhatLandsAreDesignedWith) {
    Begin();
    const auto [gap, step, cleared] = GetParam();
    Block({0.5f + gap, step - 1}, {40, step});
    hero->Owner().SetPosition({-8, 0, 0});
    InputFeed::PressKey(Key::Right);
    // Across a gap the hero jumps at the last moment, about 0.2 before the edge at x 0.5. Against
    // a step it jumps from x -3, 3.5 before the side, which leaves it time to rise.
    Until([&] { return At().x > (gap == 0 ? -3 : 0.3f); });
    PressJump();
    Play(1.5f);
    // The whole landing check is compared with cleared, so a leap meant to fail passes whether the
    // hero drops into the gap or stays below the step.
    EXPECT_EQ(State() == PlayerState::Ground && std::abs(At().y - step) < 0.1f, cleared);
}
INSTANTIATE_TEST_SUITE_P(Leaps, HeroLeapTest,
                         testing::Values(Leap{0, 2, true}, Leap{0, 4, false}, Leap{5, 0, true}, Leap{9, 0, false}),
                         [](const auto& leap) { return fmt::format("Gap{}Step{}", leap.param.gap, leap.param.step); });

TEST_F(HeroTest, ItJumpsOnceAndNotUnderALowCeiling) {
    Begin();
    PressJump();
    Frames(2);
    // Four frames after the first press the hero is in the air, so this one must add nothing: the
    // peak stays at a single jump's 2.9.
    PressJump();
    EXPECT_NEAR(HighestWithin(1.2f), 2.9f, 0.1f);
    EXPECT_TRUE(hero->character->GetAnimator().IsIn("Idle"));

    Block({-2, 3}, {2, 4});
    PressJump();
    EXPECT_EQ(State(), PlayerState::Ground);
}

TEST_F(HeroTest, AJumpJustPastALedgeStillCountsButNotALateOne) {
    Begin();
    // Frames are counted from the moment the state turns to Air. A press after 2 of them must
    // still lift the hero above 2, while after 9 the peak must not get there.
    for (const auto& [frames, rises] : {std::pair{2, true}, {9, false}}) {
        hero->Owner().SetPosition({-3, 0, 0});
        ASSERT_TRUE(UntilIn(PlayerState::Ground));
        InputFeed::PressKey(Key::D);
        ASSERT_TRUE(UntilIn(PlayerState::Air));
        Frames(frames);
        PressJump();
        EXPECT_EQ(HighestWithin(1) > 2, rises) << frames;
    }
}

TEST_F(HeroTest, ItClingsToAWallAndClimbsBetweenTwo) {
    Begin();
    Block({0.5f, 0}, {1.5f, 30});
    Block({-4.5f, 0}, {-3.5f, 30});
    PressJump();
    ASSERT_TRUE(UntilIn(PlayerState::Wall));
    // The grip holds for a second with at most 0.7 of drift, then gives way: 0.8 seconds later the
    // hero is more than 1.5 below where it caught on.
    const float held = At().y;
    Play(1);
    EXPECT_NEAR(At().y, held, 0.7f);
    Play(0.8f);
    EXPECT_LT(At().y, held - 1.5f);

    // Left comes first because the hero hangs on the right wall. Each jump has to cross the shaft
    // and gain more than 3, so the three rounds climb over 9.
    for (const Key toward : {Key::Left, Key::Right, Key::Left}) {
        const float before = At().y;
        PressJump();
        EXPECT_EQ(State(), PlayerState::WallJump);
        InputFeed::PressKey(toward);
        ASSERT_TRUE(UntilIn(PlayerState::Wall));
        InputFeed::ReleaseKey(toward);
        EXPECT_GT(At().y, before + 3);
    }
}

struct Lip {
    float step;
    /// The height above the step's top of a roof over it, or 0 for none.
    float roof;
    bool onTop;
};
class HeroLipTest : public HeroTest, public testing::WithParamInterface<Lip> {};

// A jump straight up beside a step comes down along its side: where the jump rose nearly as high as the top, the hero
// is pulled up onto it instead of hanging under the lip.
TEST_P(HeroLipTest, AJumpThatReachesTheLipEndsOnTop) {
    Begin();
    const auto [step, roof, onTop] = GetParam();
    Block({0.5f, 0}, {8, step});
    // The roof begins at x 0.6, a tenth behind the step's side, so the way up beside the step
    // stays open and just the room on top is closed: Lip{2.5f, 1.5f} puts it between y 4 and 5.
    if (roof > 0) Block({0.6f, step + roof}, {8, step + roof + 1});
    PressJump();
    bool held = false;
    Until([&] { return held |= State() == PlayerState::Wall, false; }, 2);
    EXPECT_EQ(held, !onTop);
    EXPECT_EQ(State() == PlayerState::Ground && std::abs(At().y - step) < 0.1f, onTop) << At().y;
}
// A plain jump lifts the hero about 2.9. A top at 3.6 is still close enough to be pulled up onto,
// one at 4 is not, and a roof 1.5 above a low step prevents it too.
INSTANTIATE_TEST_SUITE_P(Lips, HeroLipTest,
                         testing::Values(Lip{2.5f, 0, true}, Lip{3.6f, 0, true}, Lip{4, 0, false},
                                         Lip{2.5f, 1.5f, false}),
                         [](const auto& lip) {
                             // Heights are named in whole tenths, since a test name may not
                             // contain a point: 2.5 becomes Step25.
                             return fmt::format("Step{}Roof{}", RoundToInt(lip.param.step * 10),
                                                RoundToInt(lip.param.roof * 10));
                         });

TEST_F(HeroTest, ItClimbsAChainByTheStickAndLeavesItByAJumpOrWhenItIsGone) {
    Begin();
    Object& chain = Object::Create("Chain");
    chain.SetPosition({0, 7, 0});
    LoadModelInto(chain, "Items/Chain");
    chain.Add<Chain>();
    PressJump();
    ASSERT_TRUE(UntilIn(PlayerState::Chain));
    const float grabbed = At().y;
    Play(1);
    EXPECT_NEAR(At().y, grabbed, 0.1f);

    // The touch gets a frame to itself at (200, 200), so the move 100 up then reads as a push of
    // the stick away from where it started.
    InputFeed::Press(0, {200, 200});
    Frames();
    InputFeed::Move(0, {200, 300});
    Play(2);
    EXPECT_EQ(State(), PlayerState::Chain);
    EXPECT_NEAR(At().y, 9.1f - kHeroHeight, 0.3f);
    InputFeed::Release(0, {200, 300});
    PressJump();
    EXPECT_GT(HighestWithin(1.2f), 9);

    ASSERT_TRUE(UntilIn(PlayerState::Chain));
    chain.Destroy();
    EXPECT_TRUE(UntilIn(PlayerState::Air));
    // Gravity has to come back along with the Air state, or the hero would hang where the chain
    // was.
    EXPECT_TRUE(hero->body->useGravity);
}

TEST_F(HeroTest, ASpringThrowsItUnlessRoofedAndAgainAfterADeathInIt) {
    Begin();
    hero->PlayerEntryPoint->SetPosition({-5, 0, 0});
    Trigger("Spring", {-6, 0}, {-4, 1}).Add<AnimationPlayer>();
    hero->Owner().SetPosition({-5, 0, 0});
    ASSERT_TRUE(UntilIn(PlayerState::Air));
    // Switched off just as it is thrown, the hero is put back at the entry point, inside the same
    // trigger. It must be thrown again without having walked in: above 6.3, over twice a plain
    // jump.
    hero->Owner().SetActive(false);
    hero->OnRetry();
    hero->character->GetAnimator().Play("Idle");
    EXPECT_GT(HighestWithin(0.9f), 6.3f);

    Trigger("Spring", {-16, 0}, {-14, 1}).Add<AnimationPlayer>();
    Block({-17, 3.5f}, {-13, 4.5f});
    hero->Owner().SetPosition({-15, 0, 0});
    hero->body->velocity = {};
    EXPECT_LT(HighestWithin(0.5f), 0.1f);
}

TEST_F(HeroTest, APuppetLeavingASpringPutsOutItsPadAndUnsquashesItsBody) {
    Begin();
    link::Params reply = SmallLoginReply();
    link::ParamArray items = reply.Array("items");
    // Copying the first item keeps the other fields an item has, and the merge overrides id, name
    // and size. The reply is applied again so that item 10 can be looked up below.
    items.push_back(link::Params{items.front()}.Merge({{"id", 10}, {"name", "Spring"}, {"width", 2}, {"height", 1}}));
    reply.Put("items", items);
    ASSERT_TRUE(ApplyLoginReply(reply));
    // The spring as the land builds it, and the puppet of a replay beside it.
    Object& item = *Instantiate(ItemModelPath(Database::GetItem(10), 1, 1), Vec3{-10, 0.5f, 0});
    Object& spring = item.Child(0);
    ASSERT_EQ(spring.tag, "Spring");
    Object& pad = spring.Child(0);
    Object& body = spring.Child(1);
    Object& puppetObject = Object::Create("ReplayPlayer");
    puppetObject.SetPosition({-20, 0, 0});
    puppetObject.Add<CapsuleCollider>(0.5f, 2.85f, Vec3{0, 1.425f, 0});
    puppetObject.Add<Body>().kinematic = true;
    puppetObject.Add<ReplayPlayerController>();
    Frames(2);

    puppetObject.SetPosition({-10, 0.5f, 0});
    ASSERT_TRUE(Until([&] { return pad.Active(); }, 0.5f)) << "the bounce lights the pad";
    // The bounce is cut short while the body is squashed, and the puppet leaves.
    spring.GetInChildren<ClipPlayer>()->Stop();
    body.SetLocalScale({1.1f, 0.45f, 1.1f});
    puppetObject.SetPosition({-20, 0, 0});
    Frames(3);
    EXPECT_FALSE(pad.Active());
    EXPECT_EQ(body.LocalScale(), Vec3(1, 0.45f, 1.1f));
}

TEST_F(HeroTest, TheStickWalksAndRunsAndLetsGoWhenHidden) {
    Begin();
    InputFeed::Press(0, {300, 200});
    Frames();
    // Offsets count from the touch at x 300: 11 to the left gives -0.3, while 60 left and 80 right
    // both give full input, so it saturates.
    for (const auto& [x, input] : {std::pair{289.f, -0.3f}, {240.f, -1.f}, {380.f, 1.f}}) {
        InputFeed::Move(0, {x, 200});
        Frames();
        EXPECT_EQ(InputManager::CurrentInput(), Vec2(input, 0));
    }
    Object::FindInScene("JoystickCanvas")->SetActive(false);
    // Read with the finger still down and no frame in between, so hiding the stick must drop the
    // input at once.
    EXPECT_EQ(InputManager::CurrentInput(), Vec2(0));
}

TEST_F(HeroTest, ATouchOnTheRightJumpsOnce) {
    Begin();
    // Counts the frames that report a jump while a finger stays down for 17 of 20 frames. A press
    // that repeated while held would give more than 1.
    const auto presses = [&](Vec2 from, Vec2 to) {
        int count = 0;
        InputFeed::Press(1, from);
        for (int frame = 0; frame < 20; ++frame) {
            if (frame == 1) InputFeed::Move(1, to);
            if (frame == 17) InputFeed::Release(1, to);
            Frames();
            count += InputManager::JumpPressed();
        }
        return count;
    };
    EXPECT_EQ(presses({1000, 300}, {1000, 300}), 1);
    EXPECT_EQ(presses({1000, 300}, {960, 260}), 1);
    EXPECT_EQ(presses({300, 300}, {300, 300}), 0);
}

TEST_F(HeroTest, AHitShieldsFromTrapsForAWhileButNotFromAFall) {
    Begin();
    Enemy saw;
    saw.Init(101, 10, ItemRarity::rarity1, ItemAttackType::Blade, ItemType::OnPlatform, 1, false);
    PlayerHealthManager& health = *PlayerHealthManager::instance;
    // The first hit takes 10 and hides the model for a moment. The one 1.3 seconds later falls
    // within the shield and is ignored; after 1.7 seconds the model is back and a hit takes 10
    // more.
    health.ChangeHealth(saw);
    EXPECT_FALSE(hero->character->GetRenderer().Active());
    Play(1.3f);
    health.ChangeHealth(saw);
    EXPECT_EQ(Health(), 90);
    Play(0.4f);
    EXPECT_TRUE(hero->character->GetRenderer().Active());
    health.ChangeHealth(saw);
    EXPECT_EQ(Health(), 80);

    // The fall follows right after a hit, so the shield is still running, yet it costs a quarter
    // of the starting 100: 80 - 25 = 55. The hero is set back on the middle of the floor, at x
    // (-20 + 0.5) / 2 = -9.75.
    Trigger("DeadZone", {-50, -9}, {50, -4});
    hero->Owner().SetPosition({5, 0, 0});
    Play(1.2f);
    EXPECT_EQ(Health(), 55);
    EXPECT_NEAR(At().x, -9.75f, 0.01f);
    EXPECT_EQ(State(), PlayerState::Ground);
}

TEST_F(HeroTest, ATestRunCostsNoHealthAndResumesOnceTheTabletIsAway) {
    Begin(PlayerMode::Edit);
    PlayerHealthManager::instance->ImpactDeadZone();
    EXPECT_EQ(Health(), 100);

    PlayerManager::CurrentSituation = PlayerSituation::Waiting;
    hero->SetWaiting(true);
    Play(1);
    EXPECT_TRUE(hero->character->tabletObj->Active());
    hero->SetWaiting(false);
    // Three frames in, the tablet is still being put away. Waiting again has to cancel the pending
    // return to Alive, which the next second would otherwise bring.
    Frames(3);
    hero->SetWaiting(true);
    Play(1);
    EXPECT_EQ(PlayerManager::CurrentSituation, PlayerSituation::Waiting);
    hero->SetWaiting(false);
    Play(0.5f);
    EXPECT_EQ(PlayerManager::CurrentSituation, PlayerSituation::Alive);
    EXPECT_FALSE(hero->character->tabletObj->Active());
}

TEST_F(HeroTest, TheCameraFollowsEvenlyLooksAheadAndReturnsForARetry) {
    Begin();
    Block({0.5f, -1}, {80, 0});
    Object& camera = Object::Create("Camera");
    CameraTargetFollow& follow = AddFollowCamera(camera, *hero);
    follow.SetEnabled(true);
    InputFeed::PressKey(Key::Right);
    Play(4);
    // Once the run is steady the camera leads by about 3.4. The loop below then measures single
    // frames, because an average over the stretch would hide a jerk.
    EXPECT_NEAR(camera.Position().x - At().x, 3.4f, 0.3f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = camera.Position().x;
        Frames();
        EXPECT_NEAR(camera.Position().x - before, 8.3f * kFrame, 0.005f);
    }

    PlayerManager::CurrentSituation = PlayerSituation::Dead;
    follow.GotoPlayerStartPosition = true;
    follow.SetLerpValue();
    Play(0.6f);
    EXPECT_FALSE(follow.GotoPlayerStartPosition);
    EXPECT_NEAR(camera.Position().x, kEntryPoint.x + 4.5f, 0.2f);
}

TEST_F(HeroTest, EveryHeroGesturesAndCollapsesAsARagdoll) {
    Block({-30, -1}, {30, 0});
    Object& stage = Object::Create("Stage");
    for (const Hero kind : {Hero::Boy, Hero::Girl, Hero::Goblin, Hero::Grandma}) {
        Animator& animator = AddHeroModel(stage, kind).GetAnimator();
        for (const auto& state : MotionFile::Load(kShowController).states) {
            animator.Play(state.name);
            Frames();
        }
        PlayerRagdollManager& ragdoll = AddHeroRagdoll(stage, kind, {}, Euler(0, 90, 0));
        ragdoll.ExplosionForce(100, {}, 4);
        Play(3);
        // A head above 0 has not sunk through the floor, and one below 0.9 shows that the body no
        // longer stands.
        EXPECT_THAT(ragdoll.Owner().FindDeep("Head")->Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
        stage.DestroyChildren();
        Frames();
    }
}

}  // namespace
}  // namespace zorvers
