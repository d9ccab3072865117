/*
 * Runs clips and state machines, written as short texts, on a small tree of objects and checks the
 * poses, calls and sounds that result. The fixture builds Holder, Model, Body and Arm; players and
 * animators sit on Model, while the Listener on Holder receives their calls. Calls and state
 * changes are collected in one shared list, which Heard empties, so each expectation covers only
 * what happened since the last one. Poses are read mostly as Lift, the arm's height above its
 * rest.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;
// Hands over the list and leaves it empty, so a second call returns only newer entries.
std::vector<std::string> Heard() { return std::exchange(heard, {}); }

class Listener : public Component {
    std::vector<NamedOperation> Operations() override {
        // Count adds one to show that its argument arrives as a number: "Count:2" is heard as "3".
        return {{"Say", [](auto& argument) { heard.push_back(argument.text); }},
                {"Count", [](auto& argument) { heard.push_back(std::to_string(argument.number + 1)); }},
                {"Hide", [this](auto&) { Owner().SetActive(false); }}};
    }
};

// The count belongs to the instance, so "+Idle1" after an earlier "+Idle2" reveals that the
// behaviour was made anew.
struct Reporter : StateBehaviour {
    void OnStateEnter(Animator&, const StateInfo& state) override {
        heard.push_back(fmt::format("+{}{}", state.name, ++entries));
    }
    void OnStateExit(Animator&, const StateInfo& state) override { heard.push_back(fmt::format("-{}", state.name)); }

    int entries = 0;
};
// Makes the type known by the name that "do Reporter" uses in a machine's text.
const StateBehaviourKind<Reporter> reporter{"Reporter"};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // The list is global and outlives each test, so leftovers of the previous one must go.
        heard.clear();
        holder.Add<Listener>();
    }
    static const MotionFile& File(std::string_view text) { return MotionFile::FromText(text, "test"); }
    // Steps of 1/16 second are exact in binary, so times like 0.25 (4 frames) add up without
    // rounding and many results can be compared exactly.
    void Run(float seconds) {
        for (int i = RoundToInt(seconds * 16); i > 0; --i) engine->Frame(1.f / 16);
    }
    // The arm rests at a height of 2.
    float Lift() const { return arm.LocalPosition().y - 2; }

    Object& holder = Object::Create("Holder");
    Object& model = holder.AddChild("Model");
    Object& arm = model.AddChild("Body").AddChild("Arm", {1, 2, 3});
};

TEST_F(AnimationTest, CurvesGiveTheirValues) {
    const struct {
        const char* clip;
        float time, lift;
    } cases[] = {{"\n Arm y 0:0 2:4 ease=linear", 0.5f, 1},
                 {"\n Arm y 0:0 2:4", 0.5f, 0.625f},
                 {"\n Arm y 0:0 1:1 2:2", 1.25f, 1.297f},
                 {"\n Arm y 0:0 .2:1 2:1", 0.5f, 1},
                 {"\n Arm y 0:0 50%:1:overshoot", 0.6f, 1.099f},
                 {"\n Arm y 0:0 1:1:step", 0.99f, 0},
                 {" loop\n Arm y .5:0 1.5:2", 0, 1},
                 {"\n -Body/Arm y sine 3 cycles=2", 0.25f, -3},
                 {"\n Arm,Tail? pos 0,1,0\n Arm y spin 4", 1, 3}};
    for (const auto& each : cases) {
        ClipPlayer player{File(std::string{"clip A 2"} + each.clip)};
        model.Add<ClipPlayer>(player).SetTime(each.time);
        // Every case is measured from the rest pose, not from where the previous case left the
        // arm.
        EXPECT_NEAR(Lift(), each.lift, 0.002f) << each.clip;
        EXPECT_EQ(arm.LocalPosition().x, 1);
    }
}

TEST_F(AnimationTest, ClipsStartFromTheRestPoseAlsoInAClone) {
    arm.SetLocalEuler({0, 90, 0});
    arm.SetLocalScale(2);
    auto& box = arm.Add<BoxCollider>();
    Object& icon = model.AddChild("Icon");
    icon.Ui().SetAnchors({0, 0}, {0, 0});
    icon.Ui().SetAnchoredPosition({10, 0});
    icon.Add<Image>();
    ClipPlayer& player = model.Add<ClipPlayer>(File(R"(
clip A 1
  Arm rx 90
  Arm sy 3
  Arm y 5
  Arm collider 0:off
  Icon x 5
  Icon alpha .5
  Icon active .5:off
clip B 1
  Arm x 1)"),
                                               true);
    Run(0.25f);
    EXPECT_LT(glm::distance(arm.Up(), kRight), 1e-4f);
    // Scale multiplies the rest value, 2 * 3 = 6, whereas positions add to it: the icon goes from
    // 10 to 15.
    EXPECT_EQ(arm.LocalScale(), Vec3(2, 6, 2));
    EXPECT_FALSE(box.Enabled());
    EXPECT_TRUE(icon.Active());
    EXPECT_EQ(icon.Ui().AnchoredPosition().x, 15);
    EXPECT_EQ(icon.Get<Image>()->color.a, 0.5f);

    // Cloned in the middle of clip A. The copy must still know the original rest pose, so B puts
    // its arm at 1 + 1 = 2, back at height 2 and with the collider on.
    Object& copy = model.Clone();
    copy.Get<ClipPlayer>()->Play("B");
    Run(0.5f);
    EXPECT_EQ(copy.FindDeep("Arm")->LocalPosition(), Vec3(2, 2, 3));
    EXPECT_TRUE(copy.FindDeep("Arm")->Get<Collider>()->Enabled());
    EXPECT_FALSE(icon.Active());

    // No clip drives z, so this move from outside must survive the change of clip, while y returns
    // from 7 to 2.
    arm.SetLocalPosition(arm.LocalPosition() + Vec3{0, 0, 4});
    player.Play("B");
    Run(0.25f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(2, 2, 7));
}

TEST_F(AnimationTest, APlayerHoldsQueuesFreezesAndRunsBackwards) {
    ClipPlayer& player = model.Add<ClipPlayer>(File(R"(
clip Open 1
  Arm y spin 8
  . call 0:Say:begin .5:Count:2 1:Say:end
clip Shut 1 loop like=Open
  . call 0:Say:round)"));
    player.Play();
    Run(0.5f);
    // Playing a clip that already runs does not restart it, so "begin" is heard once.
    player.Play();
    Run(1);
    EXPECT_THAT(Heard(), ElementsAre("begin", "3", "end"));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Lift(), 8);

    // Backwards play starts at the end and meets the moments in reverse.
    player.speed = -2;
    player.Play();
    Run(1);
    EXPECT_THAT(Heard(), ElementsAre("end", "3", "begin"));

    // At speed 0 the clip stands at 8 * 0.75 = 6 and the queued one keeps waiting. At speed 1 the
    // last 0.25 seconds pass, then Shut runs for 2.25 and sounds at 0, 1 and 2. It borrows Open's
    // curve but not its calls.
    player.speed = 0;
    player.SetTime(0.75f);
    player.Play();
    player.Queue("Shut");
    Run(1);
    EXPECT_EQ(Lift(), 6);
    player.speed = 1;
    Run(2.5f);
    EXPECT_THAT(Heard(), ElementsAre("end", "round", "round", "round"));
    EXPECT_TRUE(player.IsPlaying("Shut"));

    Time::scale = 0;
    Run(1);
    EXPECT_EQ(Lift(), 2);
}

TEST_F(AnimationTest, AMomentMayEndItsOwnClip) {
    // Both moments fall within the first frame of 1/16 second. Once the first has switched off the
    // holder, the second must not be delivered.
    model.Add<ClipPlayer>(File("clip A 1\n . call .01:Hide .02:Say:late"), true);
    Run(1);
    EXPECT_FALSE(holder.Active());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AnimationTest, MomentsStartParticlesAndSoundsThatClearUpAfterThemselves) {
    const ParticleSystem& dust = AddParticles(arm, "Dust");
    model.Add<ClipPlayer>(File("clip A 1\n Dust emit 0 .5:stop\n . sound 0:Jump"), true);
    Frames(3);
    EXPECT_TRUE(dust.IsPlaying());
    ASSERT_EQ(AudioSource::AllActive().size(), 1);
    EXPECT_TRUE(AudioSource::AllActive()[0]->IsPlaying());
    Run(2);
    EXPECT_FALSE(dust.IsPlaying());
    // The source made for the sound must be gone once the sound has ended.
    EXPECT_THAT(AudioSource::AllActive(), IsEmpty());
}

constexpr std::string_view kMachine = R"(
trigger Go Hit
bool Tired
int Choice=1
float Speed
do Reporter
state Idle 1 tag=Resting
  to Move Go Choice>=2 !Tired fade=.5
state Move blend=Speed 0:Walk 1:Run
state Hurt .5
  to Idle
any Hurt Hit
clip Walk 2 loop
  Arm y 2
  . move 0:0 2:0,0,2 ease=linear
clip Run 1 loop
  Arm y 4
  . move 0:0 1:0,0,5 ease=linear)";

TEST_F(AnimationTest, TriggersLatchAndReactivationResets) {
    Animator& animator = model.Add<Animator>(File(kMachine));
    animator.SetTrigger("Go");
    // Choice is still 1, so the transition has to wait, and the trigger stays set until it is
    // used. The normalized time counts on past 1.
    Run(2.5f);
    EXPECT_THAT(Heard(), ElementsAre("+Idle1"));
    EXPECT_FLOAT_EQ(animator.Current().normalizedTime, 2.5f);
    EXPECT_EQ(animator.Current().tagHash, Animator::Hash("Resting"));
    // Pins the hash to 32-bit FNV-1a, whose value for "a" this is.
    EXPECT_EQ(static_cast<std::uint32_t>(Animator::Hash("a")), 0xe40c292cu);

    animator.SetInt("Choice", 2);
    Run(0.25f);
    EXPECT_FALSE(animator.GetBool("Go"));
    animator.SetTrigger("Hit");
    Run(0.25f);
    // "any" also covers Hurt itself, which is therefore left and entered again.
    animator.SetTrigger("Hit");
    Run(1);
    EXPECT_THAT(Heard(), ElementsAre("-Idle", "+Move1", "-Move", "+Hurt1", "-Hurt", "+Hurt2", "-Hurt", "+Idle2"));

    animator.Play("Move");
    // Switching off only the component keeps its state, so Move goes on without a new entry.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    Run(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("-Idle", "+Move2"));

    animator.SetEnabled(false);
    // Deactivating the object resets the machine even while the animator is disabled: parameters
    // return to their defaults, the trigger set meanwhile is dropped, and no exit is heard.
    model.SetActive(false);
    animator.SetTrigger("Hit");
    model.SetActive(true);
    animator.SetEnabled(true);
    Run(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("+Idle1"));
    EXPECT_EQ(animator.GetInt("Choice"), 1);
    EXPECT_EQ(Lift(), 0);
}

TEST_F(AnimationTest, PosesFadeAndBlendAndRootMotionCarries) {
    model.SetLocalEuler({0, 90, 0});
    Animator& animator = model.Add<Animator>(File(kMachine));
    Run(0.25f);
    animator.SetInt("Choice", 2);
    animator.SetTrigger("Go");
    animator.SetFloat("Speed", 0.5f);
    Run(0.25f);
    // Speed 0.5 mixes the lifts 2 and 4 to 3, and halfway through the fade from Idle half of that
    // shows.
    EXPECT_FLOAT_EQ(Lift(), 1.5f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(Lift(), 3);
    EXPECT_EQ(model.Position().x, 0);

    animator.DampFloat("Speed", 1, 0.1f, 0.02f);
    EXPECT_THAT(animator.GetFloat("Speed"), testing::AllOf(testing::Gt(0.55f), testing::Lt(0.8f)));
    animator.SetFloat("Speed", 1);
    animator.applyRootMotion = true;
    Run(2);
    // Run carries the model 5 forward in each one-second loop, so 10 in two seconds. The quarter
    // turn makes its forward the world's x.
    EXPECT_NEAR(model.Position().x, 10, 1e-3f);

    animator.SetController(File("state Bow 1\n Arm x 1"));
    Run(0.25f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(2, 2, 3));
}

TEST_F(AnimationTest, MistakesAreNamed) {
    const std::pair<const char*, const char*> files[] = {
        {"clip A 1\n Arm wobble 0:1", "wobble"},     {"clip A 1\n Arm y 0:0 2:1", "outside the clip"},
        {"clip A 1\n Arm y 0:0 1:1:jerky", "jerky"}, {"clip A 1\n . sound 0:Unheard", "Unheard"},
        {"state A 1\n to Nowhere", "Nowhere"},       {"state A 1\n to A Mood>1", "Mood"},
        {"state A 1\n do Nothing", "Nothing"},       {"state Clipless", "Clipless"}};
    // Mistakes in the text itself are thrown on reading, with the offending word in the message.
    for (const auto& [text, word] : files)
        EXPECT_THAT([text = text] { File(text); }, testing::ThrowsMessage<AssetError>(HasSubstr(word)));

    model.Add<Animator>(File("state A 1\n Tail y 1\n . call 0:Sing")).SetTrigger("Dance");
    Run(0.5f);
    // These mistakes depend on the objects and calls at hand, so they are logged while running,
    // once each despite the eight frames.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Dance"), HasSubstr("Tail"), HasSubstr("Sing")));
}

}  // namespace
}  // namespace zorvers
