/*
 * Rides a real fugitive run on autopilot and waits for each kind of obstacle to turn up ahead of
 * the rider. The waits follow one another in a single ride, so each one starts where the last
 * ended.
 */
#include "game/world/Hazard.h"
#include "game/world/PoliceCar.h"
#include "game/world/Roadblock.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

class LiveTraffic : public RideFixture {
protected:
    /// Rides on until such a thing is just ahead.
    template <class Thing>
    bool Meets(const std::function<bool(const Thing&)>& wanted = [](const Thing&) { return true; }) {
        // The thing must be alive and between 15 and 35 units ahead; one that is level or already
        // passed does not count.
        const auto ahead = [&](const Thing* thing) {
            const float gap = thing->Owner().Position().z - Position().z;
            return thing->IsAlive() && gap > 15 && gap < 35 && wanted(*thing);
        };
        return RunUntil([&] { return std::ranges::any_of(World::Current().FindAll<Thing>(), ahead); }, 120);
    }
};

TEST_F(LiveTraffic, AFugitiveMeetsPoliceRoadblocksHazardsAndCarsThatChangeLane) {
    Ride("ChallengeFugitive 1000");
    Do("autopilot safe");
    EXPECT_TRUE(Meets<PoliceCar>());
    EXPECT_TRUE(Meets<Roadblock>());
    EXPECT_TRUE(Meets<Hazard>());
    EXPECT_TRUE(Meets<Car>([](const Car& car) { return car.State() == Car::DrivingState::Signaling; }));
    EXPECT_TRUE(Rider().IsAlive());
}

}  // namespace
}  // namespace velo
