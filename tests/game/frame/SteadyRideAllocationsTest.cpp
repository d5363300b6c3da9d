#include "engine/scene/World.h"
#include "game/frame/GameState.h"
#include "game/persistence/CloudPrefs.h"
#include "game/presentation/CameraViewType.h"
#include "support/AllocationProbe.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

struct SteadyRun {
    std::string name;
    std::string ride;  ///< What follows `ride`.
    CameraViewType view;
    /// Whether a text of the world is given new words while it is measured, which its layout takes from the heap for.
    bool newWords = false;
};

void PrintTo(const SteadyRun& run, std::ostream* out) { *out << run.name; }

class SteadyRide : public GameFixture, public testing::WithParamInterface<SteadyRun> {};

std::string Counted(const AllocationProbe::Count& count, std::string_view what) {
    return fmt::format("{} blocks in {} of {} {}, at most {} in one", count.allocations, count.timesThatAllocated,
                       count.times, what, count.most);
}

// Once the traffic is at its densest, riding clear of it takes nothing from the heap on the main loop in any physics
// step, from every riding view, with a close call's words in the world now and then, nor in any frame: not for the
// interface's areas that the texts of the world keep clear of, not for the vehicles that the cameras see through, not
// for a close call's picture. Only laying out a text's new words still takes from the heap, in the frames where that
// happens. Blocks taken by other threads are theirs, and drawing, which the test does not do, is not counted.
TEST_P(SteadyRide, TakesNothingFromTheHeapInAStepOrAFrame) {
    const SteadyRun& run = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer owns the heap";
#endif
    Start("Game");
    CloudPrefs::SetInt("ThirdPersonCamera", static_cast<int>(run.view));
    Do("skip-onboarding\nride " + run.ride + "\nuntil riding 60\nautopilot safe\nwait 20");
    ASSERT_GT(HeapAllocations(), 0u) << "the heap is not counted in this build";

    const AllocationProbe& probe = World::Current().AddSystem<AllocationProbe>();
    RunFor(30);

    ASSERT_TRUE(GameState::i().GameActive) << "the run ended while it was measured";
    ASSERT_GT(probe.steps.times, 1000);
    EXPECT_EQ(probe.steps.allocations, 0u) << Counted(probe.steps, "steps");
    if (run.newWords) {
        EXPECT_LE(probe.frames.timesThatAllocated, 3) << Counted(probe.frames, "frames");
    } else {
        EXPECT_EQ(probe.frames.allocations, 0u) << Counted(probe.frames, "frames");
    }
}

INSTANTIATE_TEST_SUITE_P(, SteadyRide,
                         testing::Values(SteadyRun{"Arcade", "Arcade 1000", CameraViewType::Third},
                                         SteadyRun{"FirstPerson", "Arcade 1001", CameraViewType::First},
                                         SteadyRun{"Birdseye", "Arcade 1002", CameraViewType::Birdseye, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velo
