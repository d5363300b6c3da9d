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

struct Throw {
    std::string vehicle;
    int seed;
};

void PrintTo(const Throw& thrown, std::ostream* out) { *out << thrown.vehicle << " on seed " << thrown.seed; }

class RagdollInVehicles : public RideFixture, public testing::WithParamInterface<Throw> {};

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

    float inside = 0, longest = 0, deepest = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        const float depth = drive::Field(*driver, "ragdoll").get<float>();
        deepest = std::max(deepest, depth);
        inside = depth > 0.25f ? inside + 1 / 60.f : 0;
        longest = std::max(longest, inside);
        RunFor(1 / 60.f);
    }
    EXPECT_LE(longest, 0.1f) << "a bone stayed " << longest << " s inside the " << name << ", up to " << deepest
                             << " deep";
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

}  // namespace
}  // namespace velo
