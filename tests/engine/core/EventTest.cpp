/*
 * Changes an event's listeners while it is being raised and while their component is switched off
 * or destroyed, and checks by a trace or a sum who heard what.
 */
#include "support/WorldFixture.h"

namespace velo {
namespace {

using Events = WorldFixture;

TEST_F(Events, ListenersLeaveJoinAndRaiseDuringADispatch) {
    Event<int> event;
    std::string trace;
    Subscription first, second, joined;
    first = event.Subscribe([&](int value) {
        first.Reset();
        second.Reset();
        joined = event.Subscribe([&](int heard) { trace += fmt::format("joined{} ", heard); });
        // The nested raise reaches third and then joined, but no longer second. The outer one then
        // goes on to third alone, as joined came too late for the value 1.
        event.Raise(2);
        trace += fmt::format("first{} ", value);
    });
    second = event.Subscribe([&](int) { trace += "never "; });
    event.Connect([&](int value) { trace += fmt::format("third{} ", value); });
    event.Raise(1);
    EXPECT_EQ(trace, "third2 joined2 first1 third1 ");
}

TEST_F(Events, AComponentListensWhileItIsEnabled) {
    static Event<int> scoreEvent;
    struct Tally : Component {
        int total = 0;
        void Add(int points) { total += points; }
        void OnEnable() override { Listen(scoreEvent, &Tally::Add); }
    };
    Tally& tally = NewObject("Tally").Add<Tally>();
    scoreEvent.Raise(1);
    tally.SetEnabled(false);
    scoreEvent.Raise(10);
    tally.SetEnabled(true);
    scoreEvent.Raise(100);
    EXPECT_EQ(tally.total, 101);
    tally.Destroy();
    RunFrames(1);
    scoreEvent.Raise(1000);
}

}  // namespace
}  // namespace velo
