/*
 * Pins down the order in which components are created, enabled, started, stepped and destroyed.
 * Recorder components append a line to one shared list at each callback, and the tests compare
 * that list with the exact sequence they expect. The same list also takes lines from the draw
 * callback and the scene event, so their place among the callbacks is checked too. Tests clear or
 * take the list after their setup, so that lines from the setup do not count.
 */
#include "support/WorldFixture.h"

namespace velo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by every recorder and test here, which is why the fixture's SetUp empties it.
std::vector<std::string> calls;
// Returns the lines so far and leaves the list empty, so the next check sees just what happened in
// between.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Recorder : public Component {
public:
    explicit Recorder(std::string label, int order = 0) : label(std::move(label)), order_(order) {
        // Binds a name to a method, so that the tests can reach it through Broadcast, Send,
        // CallAfter and CallRepeating, which take the name as a string.
        Answer("Note", &Recorder::Note);
        Answer("Tick", &Recorder::Tick);
        Answer("Meet", &Recorder::Meet);
    }

    std::string label;
    // Runs inside OnCreate, after the "create" line. The empty default lets OnCreate call it
    // without a check; an empty std::function would throw.
    std::function<void()> whenCreated = [] {};

protected:
    void Note(const std::string& what) { calls.push_back(label + " " + what); }

private:
    int Order() const override { return order_; }
    void Tick() { Note("tick"); }
    void Meet(Recorder& other) { Note("meets " + other.label); }
    void OnCreate() override {
        Note("create");
        whenCreated();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int order_;
};

class FrameRecorder : public Recorder {
public:
    using Recorder::Recorder;

private:
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

class Lifecycle : public WorldFixture {
    void SetUp() override { calls.clear(); }
};

TEST_F(Lifecycle, ATemplateIsCreatedParentFirstAfterItsFieldsAreSet) {
    const Template recipe{"Car", [](Object& root) {
                              root.AddChild("Wheel").Add<Recorder>("wheel");
                              Object& spare = root.AddChild("Spare");
                              spare.Add<Recorder>("spare");
                              spare.SetActive(false);
                              // The label changes after Add returns, yet the log says "car
                              // create": creation waits until the whole recipe has run. The root
                              // also comes first although its recorder was added last.
                              root.Add<Recorder>("unset").label = "car";
                          }};
    Object& car = Instantiate(recipe);
    EXPECT_EQ(car.Name(), "Car(Clone)");
    EXPECT_THAT(TakeCalls(), ElementsAre("car create", "car enable", "wheel create", "wheel enable"));
    EXPECT_EQ(car.GetAllInChildren<Recorder>().size(), 2u);
    // An inactive object is neither found by name nor counted above, and its recorder has not been
    // created yet.
    EXPECT_FALSE(world.Find("Spare"));

    // Activation creates and enables the recorder at once, but its start waits for the next frame,
    // along with those of the others.
    car.Child("Spare")->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("spare create", "spare enable", "car start", "wheel start", "spare start"));
    EXPECT_TRUE(Instantiate(car.AsTemplate()).Child("Wheel"));
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
    NewObject("B").Add<FrameRecorder>("b", 1).CallAfter("Tick", 0);
    NewObject("A").Add<FrameRecorder>("a");
    calls.clear();
    // 0.041 s holds two steps of 0.02 s, hence two rounds of "step". The starts follow the order
    // of adding, b before a, while steps and frames follow Order(), a with 0 before b with 1.
    world.Tick(0.041f, [] { calls.emplace_back("draw"); });
    EXPECT_THAT(calls, ElementsAre("b start", "a start", "a step", "b step", "a step", "b step", "a frame", "b frame",
                                   "b tick", "a late", "b late", "draw"));
}

TEST_F(Lifecycle, ADisabledComponentIsCreatedButWaitsForItsStart) {
    auto& recorder = Instantiate<Recorder>({"A", [](Object& root) { root.Add<FrameRecorder>("a").SetEnabled(false); }});
    // 0.001 s is too short for a step, so no "step" line appears here or after the second tick.
    world.Tick(0.001f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create"));
    for (const bool enabled : {true, false, true}) recorder.SetEnabled(enabled);
    world.Tick(0.001f);
    EXPECT_THAT(calls, ElementsAre("a enable", "a disable", "a enable", "a start", "a frame", "a late"));
}

TEST_F(Lifecycle, DestroyIsDeferredAndEmptiesHandlesForGood) {
    const Ref<Object> parent = NewObject("Parent");
    const Ref<Recorder> child = parent->AddChild("Child").Add<Recorder>("child");
    RunFrames(1);
    calls.clear();
    child->Owner().Destroy();
    parent->Destroy();
    // Neither the repeated call nor the child's own Destroy may add lines: the child is disabled
    // and destroyed once.
    parent->Destroy();
    EXPECT_TRUE(parent && child);
    EXPECT_THAT(calls, IsEmpty());

    RunFrames(1);
    EXPECT_THAT(calls, ElementsAre("child disable", "child destroy"));
    EXPECT_EQ(world.ObjectCount(), 0u);
    // New objects may take over the freed slots, and the old handles must stay empty even then.
    NewObject("Reuses").AddChild("The slots").Add<Recorder>("other");
    EXPECT_FALSE(parent || child);
}

TEST_F(Lifecycle, FollowingAnEmptyHandleEndsOneHandlerWithAnErrorLine) {
    // The handler stops at the empty reference, but the component lives on: "a enable" still
    // follows "a create".
    Instantiate(
        {"A", [](Object& root) { root.Add<Recorder>("a").whenCreated = [] { Ref<Object>()->SetActive(false); }; }});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Recorder: followed an empty reference to Object")));
    EXPECT_THAT(calls, ElementsAre("a create", "a enable"));
}

TEST_F(Lifecycle, ASceneLoadsOnceAtTheEndOfTheFrameAndKeepsPersistentRoots) {
    RegisterScene("Next", [](Scene& scene) {
        scene.Add("Late").Add<Recorder>("late");
        // Order -1 puts this recorder ahead of "late" although it is added second. Finding "Late"
        // from its creation shows that the whole scene is built before any component in it is
        // created.
        scene.Add("Early").Add<Recorder>("early", -1).whenCreated = [] { EXPECT_TRUE(World::Current().Find("Late")); };
    });
    NewObject("Old").Add<Recorder>("old");
    const Ref<Object> kept = NewObject("Kept");
    kept->KeepAcrossScenes();
    const Subscription loaded = world.sceneLoadedEvent.Subscribe([] { calls.emplace_back("loaded"); });
    Time::SetScale(0.5f);
    RunFrames(1);
    calls.clear();

    world.LoadScene("Never");
    // The later request replaces the earlier one before the frame ends, so "Never" needs no
    // registration.
    world.LoadScene("Next");
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("old disable", "old destroy", "early create", "early enable", "late create",
                                   "late enable", "loaded", "early start", "late start"));
    EXPECT_TRUE(kept);
    // The first frame ends with the load, so one frame has passed since then, at half speed.
    EXPECT_FLOAT_EQ(Time::SinceSceneLoad(), kFrame / 2);
}

TEST_F(Lifecycle, MessagesReachActiveObjectsByName) {
    Object& root = NewObject("Root");
    root.Add<Recorder>("root");
    Recorder& child = root.AddChild("Child").Add<Recorder>("child");
    root.AddChild("Hidden").Add<Recorder>("hidden").Owner().SetActive(false);
    calls.clear();
    root.Broadcast("Note", std::string("hello"));
    // Send stops at the root's own components, whereas Broadcast also goes down to active
    // children. The handler takes a Recorder&, so the reference passed as a Component has to be
    // converted on the way.
    root.Send("Meet", Ref<Component>(child));
    EXPECT_THAT(calls, ElementsAre("root hello", "child hello", "root meets child"));
    root.Broadcast("Unknown");
    root.Send("Unknown");
    // The two unanswered messages leave one error line between them.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Lifecycle, DelayedCallsRepeatUntilCancelled) {
    Recorder& recorder = NewObject("A").Add<Recorder>("a");
    RunFrames(1);
    calls.clear();
    recorder.CallRepeating("Tick", 0.5f, 1);
    // The calls fall at 0.5 s and 1.5 s. The next would come at 2.5 s, within the silent stretch
    // after the cancel.
    RunFor(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a tick", "a tick"));
    recorder.CancelCall("Tick");
    EXPECT_FALSE(recorder.CallPending("Tick"));
    RunFor(2);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Lifecycle, ALongFrameSlowsTheWorldUnlessItKeepsUpWithTheClock) {
    for (const bool keepsUp : {false, true}) {
        Time::SetKeepsUp(keepsUp);
        const double realStart = Time::PreciseReal(), start = Time::PreciseNow();
        world.Tick(0.35f);
        EXPECT_NEAR(Time::PreciseNow() - start, 0.1, 1e-6) << "no frame jumps further";
        for (int frame = 0; frame < 10; ++frame) {
            world.Tick(0.02f);
            EXPECT_LE(Time::Delta(), 0.1f + 1e-6f);
        }
        const double real = Time::PreciseReal() - realStart, covered = Time::PreciseNow() - start;
        // The 0.35 s frame advances the world by 0.1 and leaves it 0.25 behind. Ten frames of 0.02
        // then either keep that gap or close it, with up to 0.08 extra in each, which takes four
        // frames.
        EXPECT_NEAR(covered, keepsUp ? real : real - 0.25, 1e-4) << keepsUp;
    }
    // The setting is static and would otherwise carry over into later tests.
    Time::SetKeepsUp(false);
}

}  // namespace
}  // namespace velo
