#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"

namespace velo {

/// An empty world without systems, on a clock of 60 frames a second.
class WorldFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) world.Tick(kFrame);
    }
    void RunFor(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

    LogCapture log;
    World world;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is off by " << glm::distance(arg, expected);
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace velo
