/*
 * Checks how objects, components, events, routines, timed calls and the pool behave over a scene's
 * life. Probe components write what happens to them into the shared list heard, Frames and Play
 * step the engine, and TakeHeard empties the list so that the next comparison sees new words
 * alone. Where ElementsAre is used the order of the words matters, so an extra probe or frame
 * changes what has to be expected.
 */
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;
const ResetAtLaunch statics{heard};

std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

class Probe : public Component {
public:
    Ref<Object> other;
    Event<> fired;
    int order = 0;
    std::function<void()> onUpdate;

    void Say(const std::string& what) { heard.push_back(Owner().name + " " + what); }
    int UpdateOrder() const override { return order; }

    // Says "1" as soon as it is started and "2" when the half second is over. Awaiting Inner waits
    // for all of it, including its NextFrame, so "3" comes one frame after "2".
    Routine Count() {
        Say("1");
        co_await Seconds(0.5f);
        co_await Inner();
        Say("3");
    }
    Routine Inner() {
        Say("2");
        co_await NextFrame();
    }

protected:
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
};

const Template spark{"Test/Spark", [](Object& object) { object.Add<Probe>(); }};

class SceneTest : public EngineTest {
protected:
    // Runs a frame for everything that exists, not just the new object, and then throws away all
    // words so far, those of other probes included.
    Probe& Started(std::string name) {
        Probe& probe = Object::Create(std::move(name)).Add<Probe>();
        Frames();
        TakeHeard();
        return probe;
    }
};

TEST_F(SceneTest, ASceneIsCreatedThenAnnouncedThenStartedAndKeptObjectsSurviveIt) {
    Probe& kept = Started("kept");
    kept.Owner().KeepAcrossScenes();
    Scenes::loaded.Add(kept, [&](const std::string& name) { kept.Say("hears " + name); });
    Scenes::Define("A", [] {
        Object& a = Object::Create("a");
        a.Add<Probe>();
        a.AddChild("b").Add<Probe>();
        Object& hidden = a.AddChild("hidden");
        hidden.Add<Probe>();
        // Switched off while the scene is still being built, so its probe is never created: no
        // "hidden create" is heard, and no "hidden destroy" when the scene is replaced.
        hidden.SetActive(false);
    });

    Scenes::Load("A");
    EXPECT_THAT(heard, IsEmpty());
    Frames();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("a create", "b create", "a enable", "b enable", "kept hears A", "a start", "b start"));

    const Ref<Object> first = Object::FindInScene("a");
    Scenes::Load("A");
    Frames();
    EXPECT_FALSE(first);
    EXPECT_THAT(heard, testing::IsSupersetOf({"a destroy", "a create"}));
    EXPECT_THAT(heard, testing::Not(testing::Contains("hidden destroy")));
    EXPECT_EQ(Object::Roots().size(), 2u);
}

TEST_F(SceneTest, ADestroyedObjectReadsAsNoneAtOnceButIsUsableUntilTheFrameEnds) {
    Object& parent = Object::Create("parent");
    const Ref<Object> child = parent.AddChild("child");
    child->Destroy();
    child->Destroy();
    EXPECT_FALSE(child);
    EXPECT_EQ(child->name, "child");
    EXPECT_EQ(parent.ChildCount(), 1);

    Frames();
    // The new child may reuse the storage of the old one, but the old reference must not come to
    // life again and now throws when followed.
    parent.AddChild("takes the slot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Destroy(), DeadRefError);
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    Probe &a = Started("a"), &b = Started("b");
    // a.other was never set, so following it throws in the middle of the update pass. The error is
    // logged under the component's type and object, and b still gets its turn.
    a.onUpdate = [&] { a.other->Destroy(); };
    b.onUpdate = [&] { b.Say("update"); };
    Frames();
    EXPECT_THAT(heard, ElementsAre("b update"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Probe on a: followed an empty")));
}

TEST_F(SceneTest, UpdatesFollowTheirOrderAndWhatIsEnabledWaitsForTheNextFrame) {
    Ref<Probe> box;
    {
        // Holds back create and enable until the scope closes, so order is already 1 when they
        // run.
        const BuildScope scope;
        box = Object::Create("box").Add<Probe>();
        box->order = 1;
    }
    Probe& controller = Started("controller");
    box->SetEnabled(false);
    box->onUpdate = [&] { box->Say("update"); };
    controller.onUpdate = [&] {
        box->SetEnabled(true);
        controller.Say("update");
    };
    TakeHeard();
    Frames(2);
    // In the first frame the controller, with order 0, enables the box before the box's turn at
    // order 1 would come, yet the box sits that frame out. In the second frame enabling it again
    // says nothing, and both update.
    EXPECT_THAT(heard, ElementsAre("box enable", "controller update", "controller update", "box update"));
}

TEST_F(SceneTest, AComponentThatPausesUpdatesAgainInItsOldPlace) {
    Probe &a = Started("a"), &b = Started("b"), &c = Started("c");
    Probe& first = Object::Create("first").Add<Probe>();
    first.order = -1;
    for (Probe* probe : {&a, &b, &c, &first}) probe->onUpdate = [probe] { probe->Say("update"); };
    a.Owner().SetActive(false);
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("first create", "first enable", "a disable", "first start", "first update",
                                         "b update", "c update"));

    // Back in the middle of another's pass, and paused and back within one frame.
    b.onUpdate = [&] {
        b.Say("update");
        a.Owner().SetActive(true);
        c.Owner().SetActive(false);
        c.Owner().SetActive(true);
    };
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("first update", "b update", "a enable", "c disable", "c enable"))
        << "what runs again waits for the next frame";
    b.onUpdate = [&] { b.Say("update"); };
    Frames();
    // a is back ahead of b, and c behind it: the place among equal orders survives being switched
    // off.
    EXPECT_THAT(TakeHeard(), ElementsAre("first update", "a update", "b update", "c update"));
}

class Loud {
public:
    virtual ~Loud() = default;
    virtual std::string Shout() const = 0;
};

class Quiet : public Component {};

/// Puts its interface behind a second base, so that a cast has to move the pointer.
class Siren : public Probe, public Loud {
public:
    std::string Shout() const override { return Owner().name; }
};

TEST_F(SceneTest, ALookupByTypeFindsInterfacesAndBasesOnEveryObjectOfAType) {
    for (const std::string name : {"one", "two"}) {
        Object& object = Object::Create(name);
        object.Add<Probe>();
        object.Add<Siren>();
        ASSERT_NE(object.Peek<Loud>(), nullptr);
        EXPECT_EQ(object.Peek<Loud>()->Shout(), name);
        // Comparing the two converts the Siren pointer to its Loud base, which lies at another
        // address than the Probe part, so they match only if the lookup moved the pointer too.
        EXPECT_EQ(object.Peek<Siren>(), object.Peek<Loud>());
        EXPECT_EQ(object.Peek<Probe>(), &object.ComponentAt(0)) << "the first that matches";
        EXPECT_EQ(object.Peek<Quiet>(), nullptr);
        EXPECT_EQ(object.GetAllInChildren<Siren>().size(), 1u);
    }
}

TEST_F(SceneTest, ACloneAimsInnerReferencesAndBoundCallsAtItselfAndDropsAddedCalls) {
    Probe &outside = Started("outside"), &original = Started("original");
    original.other = original.Owner().AddChild("inner");
    // The clone's "other" must lead to its own "inner", while this reference leads out of the
    // copied tree and has to stay on outside.
    original.other->Add<Probe>().other = outside.Owner();
    original.fired.Add(outside, [&] { outside.Say("added"); });
    original.fired.Bind(original, &Probe::Say, "bound");
    original.fired.Bind(outside, &Probe::Say, "bound");

    Object& clone = original.Owner().Clone();
    clone.name = "clone";
    EXPECT_EQ(clone.Get<Probe>()->other, clone.Find("inner"));
    EXPECT_EQ(clone.Find("inner")->Get<Probe>()->other, &outside.Owner());
    EXPECT_LT(clone.InstanceId(), original.InstanceId());

    TakeHeard();
    clone.Get<Probe>()->fired();
    // Index 1 is the second bound call, the one to outside. The original then says "original
    // bound" and "outside added": bound calls run ahead of added ones, although the added one was
    // registered first.
    original.fired.SetBoundEnabled(1, false);
    original.fired();
    EXPECT_THAT(heard, ElementsAre("clone bound", "outside bound", "original bound", "outside added"));
}

TEST_F(SceneTest, RoutinesDieOnDeactivationWhileDelayedCallsSurviveItButNotTheirOwner) {
    Probe& probe = Started("p");
    probe.StartRoutine(probe.Count());
    EXPECT_THAT(TakeHeard(), ElementsAre("p 1"));
    Play(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("p 2"));
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("p 3"));

    probe.StartRoutine(probe.Count());
    // Falls due at 0.6 seconds, before the object is destroyed at 1, so it is heard even though
    // the object is inactive. "Late" would be due at 2 and goes with its owner.
    probe.CallLater("Soon", 0.6f, [&] { probe.Say("soon"); });
    probe.CallLater("Late", 2, [&] { probe.Say("late"); });
    probe.Owner().SetActive(false);
    probe.Owner().DestroyAfter(1);
    Play(3);
    EXPECT_THAT(heard, ElementsAre("p 1", "p disable", "p soon", "p destroy"));
}

TEST_F(SceneTest, RepeatingCallsStackCatchUpStandStillAtScaleZeroAndCancelTogether) {
    Probe& probe = Started("p");
    int calls = 0;
    for (int i = 0; i < 2; ++i) probe.CallEvery("Tick", 0.02f, 0.02f, [&] { ++calls; });
    // The five-second frame counts as 0.1 seconds, which holds five steps of 0.02. Two calls share
    // the name "Tick" and both run, so 2 times 5 makes 10.
    engine->Frame(5);
    EXPECT_EQ(calls, 10) << "a stall counts as a tenth of a second";

    Time::scale = 0;
    Play(1);
    Time::scale = 1;
    probe.CancelCalls("Tick");
    Play(1);
    EXPECT_EQ(calls, 10);
}

TEST_F(SceneTest, AnInstanceIsCreatedAtOnceAndStartedBeforeItsFirstUpdate) {
    Object& holder = Object::Create("holder");
    const Ref<Object> spark = Instantiate("Test/Spark", holder);
    EXPECT_EQ(spark->Parent(), &holder);
    EXPECT_THAT(TakeHeard(), ElementsAre("Spark create", "Spark enable"));
    spark->Get<Probe>()->onUpdate = [&] { spark->Get<Probe>()->Say("update"); };
    Frames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("Spark start", "Spark update", "Spark update"));
    spark->Get<Probe>()->onUpdate = nullptr;

    Ref<Object> later;
    {
        const BuildScope scope;
        later = holder.AddChild("later");
        later->Add<Probe>();
        later->SetActive(false);
    }
    Frames();
    EXPECT_THAT(heard, IsEmpty()) << "an object that starts inactive waits for its activation";
    later->SetActive(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("later create", "later enable"));
}

TEST_F(SceneTest, InstanceIdsCountDownFromMinusOneThousandAndAreNeverReused) {
    Object& first = Object::Create("first");
    const int firstId = first.InstanceId();
    EXPECT_LE(firstId, -1000);
    first.Destroy();
    Frames();
    Object& second = Object::Create("second");
    EXPECT_LT(second.InstanceId(), firstId);
    EXPECT_LT(second.Add<Probe>().InstanceId(), second.InstanceId());
}

TEST_F(SceneTest, AnEventCallsItsListenersAsTheyWereWhenItFired) {
    Probe& clearer = Started("clearer");
    Probe& leaver = Started("leaver");
    Probe& last = Started("last");
    Event<> pressed;
    pressed.Add(clearer, [&] {
        clearer.Say("clears");
        // Emptying the list during a firing does not cut that firing short, but the second one
        // finds no listeners.
        pressed.Clear();
    });
    pressed.Add(leaver, [&] {
        leaver.Say("leaves");
        leaver.Owner().Destroy();
    });
    pressed.Add(last, [&] { last.Say("runs"); });
    pressed();
    EXPECT_THAT(TakeHeard(), ElementsAre("clearer clears", "leaver leaves", "last runs"));
    pressed();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    Event<> again;
    again.Add(clearer, [&] { clearer.Owner().Destroy(); });
    // Has the same owner as the listener before it, which has just destroyed that owner, so this
    // one is skipped within the same firing.
    again.Add(clearer, [&] { clearer.Say("after its end"); });
    again();
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "a destroyed owner reads as none at once";
}

TEST_F(SceneTest, SearchesGoSelfFirstThenDepthFirstAndSeeInactiveChildren) {
    Object& root = Object::Create("root");
    Object& first = root.AddChild("first");
    Object& deep = first.AddChild("deep");
    Object& second = root.AddChild("second");
    // The orders serve as labels: 1 is found before 2 because "deep" lies under the first child,
    // and the search goes down before it goes across.
    second.Add<Probe>().order = 2;
    deep.Add<Probe>().order = 1;
    first.SetActive(false);
    EXPECT_EQ(root.Find("first/deep"), &deep);
    EXPECT_EQ(root.GetInChildren<Probe>()->order, 1);
    root.Add<Probe>().order = 3;
    EXPECT_EQ(root.GetInChildren<Probe>()->order, 3);
    EXPECT_EQ(Object::FindInScene("deep"), nullptr) << "the scene's search sees only active objects";

    Object& copy = root.Clone();
    EXPECT_FALSE(copy.Find("first")->Active());
    EXPECT_EQ(copy.Find("second")->Get<Probe>()->order, 2);
    EXPECT_EQ(copy.Child(1).name, "second") << "children keep their order";
}

TEST_F(SceneTest, AComponentEndsWithoutItsObjectAndRoutinesResumeInStartOrder) {
    Probe& probe = Started("p");
    Probe& other = probe.Owner().Add<Probe>();
    Frames();
    TakeHeard();
    other.DestroyComponent();
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("p disable", "p destroy"));
    EXPECT_TRUE(probe.Owner().Get<Probe>());
    EXPECT_EQ(probe.Owner().ComponentCount(), 1);

    // The word is taken by value because it has to live in the routine's frame across the wait.
    // The captures are reached through the lambda itself, so waiter must outlive the routines it
    // starts.
    const auto waiter = [&](std::string word) -> Routine {
        co_await NextFrame();
        probe.Say(word);
    };
    for (const char* word : {"c", "a", "b"}) probe.StartRoutine(waiter(word));
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("p c", "p a", "p b"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    EXPECT_LT(glm::distance(parent.Forward(), kRight), 1e-5f);

    Object& child = Object::Create("child");
    child.SetPosition({5, 0, 0});
    child.SetLocalEuler({-30, 20, 10});
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3{5, 0, 0}), 1e-5f);
    // The -30 set above reads back as 330, the same angle one full turn on.
    EXPECT_LT(glm::distance(child.WorldEuler(), Vec3{330, 20, 10}), 1e-3f);
    EXPECT_EQ(child.WorldScale(), Vec3{1});

    // Raising the parent by 1 carries the child from y 0 to 1, not 2, since the parent's own scale
    // does not stretch its movement.
    parent.SetPosition({1, 3, 3});
    EXPECT_NEAR(child.Position().y, 1, 1e-5f);
}

TEST_F(SceneTest, ThePoolHandsAnObjectOutOnceHoweverOftenItIsGivenBack) {
    const Ref<Object> first = Pool::Take("Test/Spark", {1, 0, 0});
    Pool::Give(*first);
    // Given back twice but held once: the first Take below returns it, and the next one must
    // produce another object, or two users would share it.
    Pool::Give(*first);
    EXPECT_EQ(Pool::Take("Test/Spark", {2, 0, 0}), first);
    EXPECT_TRUE(first->Active());
    EXPECT_EQ(first->Position().x, 2);
    EXPECT_NE(Pool::Take("Test/Spark", {}), first);
    EXPECT_FALSE(Instantiate("Test/Nothing"));
}

}  // namespace
}  // namespace zorvers
