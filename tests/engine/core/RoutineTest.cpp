/*
 * Runs coroutines on a component and follows them through the marks they add to its trace. A
 * routine runs at once up to its first wait, then goes on as frames pass, so each test starts
 * some, stops or disturbs them, runs time on and compares the whole trace. Marks of "never" stand
 * after waits that must not return.
 */
#include "support/WorldFixture.h"

namespace velo {
namespace {

using testing::ElementsAre;

class Runner : public Component {
public:
    std::string trace;

    // The mark is taken by value because the routine outlives the call; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Count(std::string mark, float pause) {
        for (;;) {
            trace += mark;
            co_await Seconds(pause);
        }
    }

    Routine Interrupt(std::function<void()> interruption, bool waitFirst) {
        // Read after the interruption, this text shows whether the routine's locals outlive a stop
        // that comes from inside it.
        const std::string local = "a text that is long enough to live on the heap";
        if (waitFirst) co_await NextFrame();
        interruption();
        trace += local.substr(0, 1);
        co_await NextFrame();
        trace += "never";
    }

    Routine Sleep(float seconds) { co_await Seconds(seconds); }

    Routine Nest(RoutineHandle other) {
        co_await Sleep(0.1f);
        trace += "slept ";
        co_await other;
        trace += "released";
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine CallFailing() {
        co_await Fail();
        trace += "never";
    }
};

class Routines : public WorldFixture {
protected:
    Runner& runner = NewObject("Runner").Add<Runner>();
};

TEST_F(Routines, RunAtOnceAndWaitInScaledTime) {
    runner.StartRoutine(runner.Count("0", 0));
    EXPECT_EQ(runner.trace, "0");
    RunFrames(2);
    EXPECT_EQ(runner.trace, "000");

    runner.StopAllRoutines();
    runner.trace.clear();
    Time::SetScale(0.5f);
    runner.StartRoutine(runner.Count("s", 1));
    // At half speed one second of waiting takes two real ones: not yet over after 1.9, over after
    // 2.1.
    RunFor(1.9f);
    EXPECT_EQ(runner.trace, "s");
    RunFor(0.2f);
    EXPECT_EQ(runner.trace, "ss");
}

TEST_F(Routines, ANameStartsTwiceAndStopsTogether) {
    runner.StartRoutine("Twice", runner.Count("a", 0));
    runner.StartRoutine("Twice", runner.Count("b", 0));
    runner.StartRoutine("Other", runner.Count("c", 0));
    runner.StopRoutine("Twice");
    RunFrames(1);
    EXPECT_EQ(runner.trace, "abcc");
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
    runner.StartRoutine(runner.Count("x", 0));
    runner.SetEnabled(false);
    RunFrames(1);
    runner.Owner().SetActive(false);
    // Started on an inactive object, a routine does not even run its first step, and activating
    // the object later does not revive it.
    runner.StartRoutine(runner.Count("inactive", 0));
    runner.Owner().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(runner.trace, "xx");
}

TEST_F(Routines, StoppedFromInsideRunOnToTheirNextWait) {
    const std::function<void()> interruptions[] = {
        [&] { runner.StopRoutine("Self"); },
        [&] { runner.StopAllRoutines(); },
        [&] { runner.Owner().SetActive(false); },
    };
    for (const auto& interruption : interruptions) {
        // Without the first wait, the interruption comes while StartRoutine has not yet returned;
        // with it, during a later frame.
        for (const bool waitFirst : {false, true}) {
            runner.trace.clear();
            runner.Owner().SetActive(true);
            const RoutineHandle handle = runner.StartRoutine("Self", runner.Interrupt(interruption, waitFirst));
            RunFrames(3);
            EXPECT_EQ(runner.trace, "a");
            EXPECT_FALSE(handle.Running());
        }
    }
}

TEST_F(Routines, AWaiterIsReleasedWhenTheOtherEndsOrIsDestroyed) {
    for (const bool destroy : {false, true}) {
        runner.trace.clear();
        Runner& other = NewObject("Other").Add<Runner>();
        // Both begin together, so at 0.5 seconds the nested sleep of 0.1 is over and the other's
        // 0.6 is not. With 100 seconds only the destruction can release the waiter.
        runner.StartRoutine(runner.Nest(other.StartRoutine(other.Sleep(destroy ? 100 : 0.6f))));
        RunFor(0.5f);
        EXPECT_EQ(runner.trace, "slept ");
        if (destroy) other.Owner().Destroy();
        RunFor(0.2f);
        EXPECT_EQ(runner.trace, "slept released");
    }
}

TEST_F(Routines, AFailureEndsTheWholeRoutineWithAnErrorLine) {
    // The exception passes from the awaited routine through the one that awaits it, so neither
    // goes on and one error line names the object.
    runner.StartRoutine(runner.CallFailing());
    RunFrames(3);
    EXPECT_EQ(runner.trace, "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::EndsWith("Runner: broken")));
}

}  // namespace
}  // namespace velo
