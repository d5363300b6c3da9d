/*
 * Plays runs from start to finish under the autopilot or alone on the road, and checks scoring,
 * repeatability, smooth drawing, camera views and the endless road. A test sets the seed before
 * Ride(), because the run is built from it, then lets a script ride and reads the shared managers
 * or the world. The drawing test steps single frames itself, as it compares positions from one
 * frame to the next.
 */
#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "engine/render/Camera.h"
#include "game/presentation/GameCamera.h"
#include "game/scoring/ScoreManager.h"
#include "game/world/HighwaySegment.h"
#include "support/RideFixture.h"

// Whole runs through real traffic, ridden by input alone.
namespace velo {
namespace {

using RidingTest = RideFixture;

TEST_F(RidingTest, CloseCallsScoreInAllThreeBands) {
    int regular = 0, veryClose = 0, perfect = 0;
    // The option itself is the loop variable, so each Ride() starts with the next seed. The counts
    // are summed, and each band needs 5 over all three runs together.
    for (options.seed = 1; options.seed <= 3; ++options.seed) {
        Ride();
        Do("autopilot close\nwait 30\nexpect state == Playing\nexpect score >= 30");
        regular += ScoreManager::i()->RegularCloseCalls();
        veryClose += ScoreManager::i()->VeryCloseCalls();
        perfect += ScoreManager::i()->PerfectCloseCalls();
    }
    EXPECT_THAT((std::array{regular, veryClose, perfect}), testing::Each(testing::Ge(5)));
}

TEST_F(RidingTest, OneSeedGivesOneRun) {
    const auto run = [this](uint64_t seed) {
        // A new data folder for each run, so that nothing saved by one run can change the next.
        const TemporaryFolder folder;
        options.game.dataDir = folder.Location();
        options.seed = seed;
        Ride();
        Do("autopilot close\nwait 30");
        std::string dump = drive::Dump(*driver).dump();
        // The game has to be gone before the folder is removed at the end of this function.
        driver.reset();
        return dump;
    };
    const std::string first = run(7);
    // Seed 8 runs between the two runs of seed 7, so anything it left in the process would show as
    // a difference. That it differs also proves that the dump depends on the seed.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

TEST_F(RidingTest, TheKeysAndAQuarterSecondsReactionAreEnoughForHalfAMinute) {
    for (options.seed = 1; options.seed <= 5; ++options.seed) {
        Ride();
        Do("autopilot keys\nwait 30");
        EXPECT_TRUE(Rider().IsAlive()) << "seed " << options.seed;
    }
}

TEST_F(RidingTest, RiderAndCameraAreDrawnMovingEvenlyAtAnyFrameRate) {
    RideAlone();
    for (const CameraViewType view : {CameraViewType::Birdseye, CameraViewType::Third, CameraViewType::First}) {
        GameCamera::i()->SetView(view);
        for (const float rate : {60.f, 144.f}) {
            const auto places = [&] {
                driver->App().Frame(1 / rate, false);
                return std::pair{Rider().Owner().PrecisePosition().z, Camera::Main()->Owner().PrecisePosition().z};
            };
            double worstRider = 0, worstCamera = 0;
            // Drawn once before measuring, so the jump to the new view is not taken for uneven
            // movement.
            auto last = places();
            for (int frame = 0; frame < 100; ++frame) {
                const auto [rider, camera] = places();
                // The distance for one frame: at a speed of 175 it is 2.19 units at 60 frames a
                // second and 0.91 at 144.
                const double even = Player::MaxSpeed() * 0.75 / rate;
                worstRider = std::max(worstRider, std::abs(rider - last.first - even));
                worstCamera = std::max(worstCamera, std::abs(camera - last.second - even));
                last = {rider, camera};
            }
            EXPECT_LT(worstRider, 0.001) << rate;
            EXPECT_LT(worstCamera, 0.02) << rate << " in view " << static_cast<int>(view);
        }
    }
}

TEST_F(RidingTest, AViewLeftUnusedForAWhileIsWhereItBelongsTheMomentItIsChosenOrBlendedTo) {
    RideAlone();
    GameCamera& rig = *GameCamera::i();
    const auto behind = [&] { return Rider().Owner().PrecisePosition().z - rig.Owner().PrecisePosition().z; };
    for (const CameraViewType view : {CameraViewType::First, CameraViewType::FrontTire, CameraViewType::Orbit,
                                      CameraViewType::Third, CameraViewType::Birdseye}) {
        RunFor(2);
        rig.SetView(view);
        // Read before another frame runs. A view still standing where it was last used would be
        // some 260 units behind after two seconds, and the reading one frame later would differ.
        const double chosen = behind();
        RunFor(1.f / 60);
        EXPECT_NEAR(chosen, behind(), 0.05) << static_cast<int>(view);
    }
    // Halfway between two views that both keep up with the rider, rather than between one and where the other was.
    const double from = behind();
    RunFor(2);
    rig.TransitionView(CameraViewType::First, 1);
    RunFor(0.5f);
    // Half of a one-second blend. The first-person view sits about level with the rider, so
    // halfway is half the old distance.
    EXPECT_NEAR(behind(), from / 2, 1);
}

class LongRideTest : public RideFixture, public testing::WithParamInterface<int> {
protected:
    /// How far the road runs on unbroken from just behind the rider.
    static float RoadInSight() {
        std::vector<std::pair<float, float>> stretches;
        for (const HighwaySegment* segment : World::Current().FindAll<HighwaySegment>()) {
            // A segment may run either way along z, so its ends are put in order first.
            stretches.push_back(std::minmax({segment->Owner().Position().z, segment->end->Position().z}));
        }
        // Sorted by their near ends, the stretches can be joined in one pass. With stretches 0 to
        // 100, 100 to 250 and 300 to 400 and the rider at 50, the reach goes from 35 to 100 to 250
        // and stops at the gap, which gives 200. The 0.01 forgives rounding at the joints, and
        // taking the larger value keeps a short overlapping stretch from pulling the reach back.
        std::ranges::sort(stretches);
        float reach = Position().z - 15;
        for (const auto& [from, to] : stretches) {
            if (from <= reach + 0.01f) reach = std::max(reach, to);
        }
        return reach - Position().z;
    }
};

TEST_P(LongRideTest, FiveMinutesShowNoEndOfTheRoadAndNoGrowth) {
    options.seed = static_cast<uint64_t>(GetParam());
    Ride(fmt::format("Arcade {}", GetParam()));
    Do("autopilot safe");
    // One peak for each minute: 600 half seconds, 120 to a minute, give the indices 0 to 4.
    // Comparing the last peak with the first shows growth without being misled by ups and downs
    // within a minute.
    std::array<size_t, 5> mostObjects{};
    for (int half = 0; half < 600; ++half) {
        RunFor(0.5f);
        ASSERT_TRUE(Rider().IsAlive()) << "after " << half / 2 << " s";
        ASSERT_GT(RoadInSight(), 400) << "at z " << Position().z;
        size_t& most = mostObjects.at(static_cast<size_t>(half / 120));
        most = std::max(most, World::Current().ObjectCount());
    }
    EXPECT_LE(mostObjects.back(), mostObjects.front() + 10) << testing::PrintToString(mostObjects);
}

// Each number serves as both the highway and the seed.
INSTANTIATE_TEST_SUITE_P(EachHighway, LongRideTest, testing::Values(1000, 1001, 1002, 1003));

}  // namespace
}  // namespace velo
