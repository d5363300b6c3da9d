#include "support/GameFixture.h"

namespace velo {
namespace {

using LongPlayTest = GameFixture;

// Each run builds a highway, traffic, a rider and an end screen; none of it may outlive the run.
TEST_F(LongPlayTest, RunAfterRunLeavesNoObjectsBehind) {
    Start();
    Do("skip-onboarding\n go-home 30");
    std::vector<size_t> objects;
    for (int run = 0; run < 6; ++run) {
        Do("ride Arcade 1001\n until riding 30\n autopilot crash\n until state == EndGame 60\n autopilot off");
        Do("go-home 30\n wait 2");
        objects.push_back(World::Current().ObjectCount());
    }
    EXPECT_LE(objects.back(), objects[1]) << testing::PrintToString(objects);
}

}  // namespace
}  // namespace velo
