#include <nlohmann/json.hpp>

#include "content/riders/Figure.h"
#include "content/traffic/Vehicles.h"
#include "drive/Dump.h"
#include "engine/physics/Collider.h"
#include "game/frame/GameState.h"
#include "game/world/Car.h"
#include "game/world/CarManager.h"
#include "game/world/RoadPrefab.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

/// How long a bone of the thrown rider stays more than a quarter of a unit inside a vehicle, as the driver measures it.
struct Inside {
    float longest = 0;  ///< Seconds on screen, frame by frame.
    float deepest = 0;
};

class RagdollInVehiclesFixture : public RideFixture {
protected:
    /// Samples the thrown rider in every frame of the next four seconds.
    Inside Watch() {
        Inside inside;
        float lasting = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            const float depth = drive::Field(*driver, "ragdoll").get<float>();
            inside.deepest = std::max(inside.deepest, depth);
            lasting = depth > 0.25f ? lasting + 1 / 60.f : 0;
            inside.longest = std::max(inside.longest, lasting);
            RunFor(1 / 60.f);
        }
        return inside;
    }
};

struct Throw {
    std::string vehicle;
    int seed;
};

void PrintTo(const Throw& thrown, std::ostream* out) { *out << thrown.vehicle << " on seed " << thrown.seed; }

class RagdollInVehicles : public RagdollInVehiclesFixture, public testing::WithParamInterface<Throw> {};

// However it strikes a vehicle taller than its hips, no bone of the thrown rider may stay inside the vehicle's body.
TEST_P(RagdollInVehicles, NoBoneStaysInsideTheVehicle) {
    const auto& [name, seed] = GetParam();
    options.seed = static_cast<uint64_t>(seed);
    RideAlone();
    const Ref<Car> car = Instantiate(CarManager::GetCar(name)).Get<Car>();
    car->Setup();
    const float height = car->GetComponent<BoxCollider>()->Size().y;
    if (height <= kHipHeight) GTEST_SKIP() << name << " is lower than the rider's hips";
    // Dead ahead, off centre by a little, on each seed differently.
    const float offset = std::array{0.f, -0.6f, 0.6f}[static_cast<size_t>(seed) % 3];
    const int lane = SpawnManager::GetLaneForPosition(0);
    car->Show(Position() + kForward * 45.f, lane, offset - SpawnManager::i()->LaneNumberToPosition(lane), -1, -1);
    Do("autopilot off\nuntil state Crashing 10");

    const Inside inside = Watch();
    EXPECT_LE(inside.longest, 0.1f) << "a bone stayed " << inside.longest << " s inside the " << name << ", up to "
                                    << inside.deepest << " deep";
}

std::vector<Throw> Throws() {
    std::vector<Throw> throws;
    // The low ones are measured and skipped in the test, as their height is known only once one is built.
    for (const CarVariant& vehicle : VehicleCatalogue()) {
        for (const int seed : {1, 2, 3}) throws.push_back({vehicle.name, seed});
    }
    return throws;
}

INSTANTIATE_TEST_SUITE_P(, RagdollInVehicles, testing::ValuesIn(Throws()), [](const auto& info) {
    std::string name = info.param.vehicle + std::to_string(info.param.seed);
    std::erase(name, ' ');
    return name;
});

struct Run {
    int seed;
    int highway;
    int closeSeconds;  ///< Of riding for close calls before riding into the next vehicle.
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << "seed " << run.seed << " on " << run.highway << " after " << run.closeSeconds << " s";
}

class RagdollInTraffic : public RagdollInVehiclesFixture, public testing::WithParamInterface<Run> {};

// Crashes as play makes them: into the side or the corner of a vehicle that drives on or stands, at the speed of close
// riding, with the bike already partly inside what it struck.
TEST_P(RagdollInTraffic, NoBoneStaysInsideAVehicle) {
    const auto& [seed, highway, closeSeconds] = GetParam();
    options.seed = static_cast<uint64_t>(seed);
    Start();
    Do(
        fmt::format("skip-onboarding\nride Arcade {}\nuntil riding\nautopilot close\nwait {}\nautopilot crash\n"
                    "until state Crashing 20",
                    highway, closeSeconds));

    const Inside inside = Watch();
    EXPECT_LE(inside.longest, 0.1f) << "a bone stayed " << inside.longest << " s inside a vehicle, up to "
                                    << inside.deepest << " deep";
}

// Each of these kept a bone inside a vehicle for longer while the vehicle stood where the step had left it, or while a
// carried rider eased out of one that had stopped.
INSTANTIATE_TEST_SUITE_P(, RagdollInTraffic,
                         testing::Values(Run{11, 1002, 14}, Run{15, 1002, 14}, Run{23, 1001, 14}, Run{24, 1002, 14},
                                         Run{1, 1001, 8}, Run{6, 1001, 8}, Run{7, 1003, 8}, Run{18, 1003, 8}),
                         [](const auto& info) {
                             return fmt::format("Seed{}On{}After{}", info.param.seed, info.param.highway,
                                                info.param.closeSeconds);
                         });

}  // namespace
}  // namespace velo
