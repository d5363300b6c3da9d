/*
 * Tests traffic without a ride: the fixture builds a small scene with the highway, pools and
 * spawners, and a rider that serves as a position. Cars, police, hazards and roadblocks come from
 * the pools, are shown at chosen places and are watched as time runs; moving the rider decides
 * what is far behind and where spawning happens. Other tests fill the pools in different ways, ask
 * the spawner for cars directly, or engage power-ups. Most state is reached through shared
 * managers, so the order of setting up matters.
 */
#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/traffic/Traffic.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/Player.h"
#include "game/world/Backgrounds.h"
#include "game/world/CarManager.h"
#include "game/world/Hazard.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoliceCar.h"
#include "game/world/PoolManager.h"
#include "game/world/PowerUp.h"
#include "game/world/PowerUpManager.h"
#include "game/world/PvPSpawnManager.h"
#include "game/world/Roadblock.h"
#include "game/world/SimulatedCar.h"
#include "game/world/SpawnManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using testing::ElementsAre;
using State = Car::DrivingState;
using enum PowerUpType;

/// The game's traffic with a fugitive run's pools, and a rider that stays wherever the test puts it.
class TrafficTest : public GameFixture {
protected:
    TrafficTest() {
        Start("Empty");
        World::Current().LoadSceneNow("Traffic", [](Scene& scene) {
            AddPersistentRoots(scene);
            AddHighwaySetting(scene);
            AddTraffic(scene);
            scene.AddWith<SavedLevelManager>("Saved Level Manager");
        });
        for (Backgrounds* horizon : World::Current().FindAll<Backgrounds>()) horizon->SetEnabled(false);
        // The highway has to exist before the pools are filled, since Fill passes it on by
        // reference.
        HighwayManager::i()->CreateHighway(HighwaySpawnMode::Continuous);
        Fill(FillType::Original);

        rider = NewObject("Rider");
        // The object is made inactive before Player is added, so that the component does not start
        // running and move the rider itself.
        rider->SetActive(false);
        GameState::i().Player = rider->Add<Player>();
        GameState::i().GameActive = true;
    }

    static PoolManager& Pools() { return *PoolManager::i(); }
    static PowerUpManager& PowerUps() { return *PowerUpManager::i(); }
    static void Fill(FillType type) {
        Pools().Clear();
        Pools().FillPools(type, true, *HighwayManager::i()->Highway());
    }
    // The car's x comes from its lane, not from the position given: lanes 0 to 3 are centred on
    // -12, -4, 4 and 12. The default signal of 30 lies beyond the few seconds for which the tests
    // watch such a car.
    static Car& ShowCar(int lane, float z, float signal = 30) {
        Car& car = *Pools().GetRandomAvailableCar(false, -1);
        car.Show({0, 0, z}, lane, 1, signal, 1);
        return car;
    }
    // In the original fill every ninth car is a police car, so among 30 cars nth may run from 0 to
    // 3. The cast to a reference throws if the car is of another kind.
    static PoliceCar& Police(int nth) { return dynamic_cast<PoliceCar&>(*Pools().GetCarWithIndex(9 * nth)); }

    /// How often each signal light comes on.
    std::array<int, 2> CountBlinks(const Car& car, float seconds) {
        // The lights are sampled every tenth of a second, and only a change from off to on counts:
        // a light already lit at the start adds nothing until it has gone out and come on again.
        // Rounding makes 1.3 seconds 13 samples whatever the float product's error.
        std::array<int, 2> blinks{};
        std::array lit{car.signalLights[0]->Enabled(), car.signalLights[1]->Enabled()};
        for (int tenth = 0; tenth < RoundToInt(seconds * 10); ++tenth) {
            RunFor(0.1f);
            for (size_t side = 0; side < 2; ++side) {
                const bool on = car.signalLights[side]->Enabled();
                if (!std::exchange(lit[side], on) && on) ++blinks[side];
            }
        }
        return blinks;
    }

    Ref<Object> rider;
};

TEST_F(TrafficTest, ACarSignalsChangesLaneOnceAndIsTakenBack) {
    Car& car = ShowCar(1, 100, 0.5f);
    EXPECT_THAT(CountBlinks(car, 1.3f), ElementsAre(0, 1));
    EXPECT_EQ(car.State(), State::Signaling);
    // At a speed of 40 the car has gone 52 units in 1.3 seconds. While signalling it has already
    // edged from its lane's centre at -4 to -3, towards lane 2.
    EXPECT_NEAR(car.Owner().Position().z, 100 + 40 * 1.3f, 2);
    EXPECT_FLOAT_EQ(car.Owner().Position().x, -3);

    RunFor(2);
    EXPECT_EQ(car.State(), State::ChangingLanes);
    // The car keeps its old lane number while it is crossing, and takes the new one by the time it
    // has settled on the next centre.
    EXPECT_EQ(car.CurrentLane(), 1);
    RunFor(4.5f);
    EXPECT_EQ(car.CurrentLane(), 2);
    EXPECT_FLOAT_EQ(car.Owner().Position().x, 4);
    EXPECT_FALSE(car.signalLights[1]->Enabled());

    // With the rider 90 units past it, the car goes back to the pool. Showing the same car again
    // must not bring back its earlier signal or lane change.
    rider->SetPosition({0, 0, car.Owner().Position().z + 90});
    RunFor(0.05f);
    ASSERT_FALSE(car.IsAlive());
    car.Show({0, 0, 900}, 1, 0, 0, 0);
    RunFor(1);
    EXPECT_EQ(car.State(), State::Driving);
}

TEST_F(TrafficTest, AParkedCarStandsWithItsHazardLightsOn) {
    const Car& car = ShowCar(3, 50, 0);
    EXPECT_THAT(CountBlinks(car, 2.4f), ElementsAre(3, 3));
    EXPECT_EQ(car.Owner().Position(), Vec3(12, 0, 50));
}

TEST_F(TrafficTest, AGhostCarSignalsWhenTheCourseClockPassesItsSeed) {
    Car& car = *Pools().GetCarWithIndex(1);
    SimulatedCar record{SerCar{}};
    // There is no lane 7, so the ghost must stay hidden; the same record with lane 2 is then
    // shown.
    record.currentLane = 7;
    car.ShowGhost(record);
    EXPECT_FALSE(car.IsAlive());

    record.signalSeed = 2.5f;
    record.secondsUntilLaneChange = 9;
    record.currentLane = 2;
    record.currentPosition = {0, 0, 200};
    car.ShowGhost(record);
    PvPSpawnManager& course = *PvPSpawnManager::i();
    GameState::i().GameType = GameType::ChallengeScore;
    course.SetSpawningMasks(false, false, true);
    course.StartSpawningObstacles(kZero, PvPSpawnManager::SpawnMode::GenerateFixedLength, 1);
    course.SetUpdating(true);
    for (const auto& [clock, state] : {std::pair{2.4f, State::Driving}, {2.6f, State::Signaling}}) {
        // The wait is measured against the course's own clock, so 2.4 and 2.6 are readings of it
        // on either side of the seed of 2.5.
        RunFor(clock - course.SpawningTime());
        EXPECT_EQ(car.State(), state) << clock;
    }
}

TEST_F(TrafficTest, TheTutorialsTrafficMovesOnWhenNoCarIsFree) {
    // With every car reserved the spawner finds none to use. If it kept looking until one came
    // free it would hang, as no frame runs meanwhile.
    for (const Ref<Car>& car : Pools().CarsList()) car->Reserve();
    PvPSpawnManager& course = *PvPSpawnManager::i();
    GameState::i().GameType = GameType::Tutorial;
    course.SetSpawningMasks(true, false, false);
    // Returns, with nothing shown.
    course.StartSpawningObstacles(kZero, PvPSpawnManager::SpawnMode::Continuous, 0);
    EXPECT_TRUE(std::ranges::none_of(Pools().CarsList(), [](const Ref<Car>& car) { return car->IsAlive(); }));
}

TEST_F(TrafficTest, TrafficStopsShortOfARoadblockWhichGoesWhenFarBehind) {
    Roadblock& roadblock = *Pools().GetRandomAvailableRoadblock();
    roadblock.Show({0, 0, 300});
    const Car& car = ShowCar(1, 150);
    // Unhindered at 40, the car would be at 350 by now, beyond the roadblock; instead its front
    // stands about 68 units short of it.
    RunFor(5);
    EXPECT_EQ(car.Speed(), 0);
    EXPECT_NEAR(car.frontTransform->Position().z, 232, 3);
    EXPECT_TRUE(car.brakeLights->Enabled());

    rider->SetPosition({0, 0, 501});
    RunFor(0.1f);
    EXPECT_FALSE(roadblock.IsAlive());
    // With no roadblock left, the distance reads -100.
    EXPECT_EQ(SpawnManager::i()->DistanceToNextRoadblock(0), -100);
}

TEST_F(TrafficTest, EveryRoadblockLeavesOneWideGap) {
    for (Roadblock* roadblock : Pools().RoadblocksList()) {
        roadblock->Show({0, 0, 100});
        int open = 0, widest = 0;
        // Twenty-eight rays, one unit apart from -13.5 to 13.5, cross the road. A hit sets the run
        // of open rays back to 0, so widest is the longest unbroken gap, and it must be 8 to 11
        // rays wide.
        for (float x = -13.5f; x < 14; ++x) {
            const LayerMask solid = MaskOf(PhysicsManager::Car, PhysicsManager::Hazard);
            open = PhysicsSystem::Current().Raycast({{x, 1, 50}}, 100, solid) ? 0 : open + 1;
            widest = std::max(widest, open);
        }
        EXPECT_THAT(widest, testing::AllOf(testing::Ge(8), testing::Le(11))) << roadblock->Owner().Name();
        // Each roadblock is taken away before the next is shown, or the two would block each
        // other's gaps.
        roadblock->Die();
    }
}

TEST_F(TrafficTest, PoliceSwerveInFrontOfTheRiderAndAreKnockedOutByACollision) {
    int swerved = 0;
    for (int nth = 0; nth < 4; ++nth) {
        PoliceCar& police = Police(nth);
        police.Show({0, 0, 50}, 1, 0, 0, 0);
        RunFor(3);
        EXPECT_NE(police.topLights[0]->Enabled(), police.topLights[2]->Enabled());
        // Whether a police car swerves varies, so one that is still exactly on its lane's centre
        // is passed over. One that swerved has stopped about 10 units to either side, turned 35
        // degrees towards that side. At least one of the four has to do so.
        if (const float x = police.Owner().Position().x; x != -4) {
            ++swerved;
            EXPECT_NEAR(std::abs(x), 10, 0.05f);
            EXPECT_NEAR(DeltaAngle(0, police.Owner().WorldEuler().y), 35 * Sign(x), 1);
            EXPECT_LT(police.Speed(), 1);
        }
        police.Hide();
    }
    EXPECT_GT(swerved, 0);

    Pools().GetRandomAvailableHazard()->Show({-4, 0, 230}, 1);
    Police(0).Show({0, 0, 200}, 1, 0, 0, 0);
    RunFor(2);
    EXPECT_TRUE(Police(0).Crashed());
    EXPECT_LT(Police(0).Owner().Position().z, 240);
}

TEST_F(TrafficTest, PoolsHoldWhatEachFillCallsFor) {
    EXPECT_EQ(Pools().CarsList().size(), 30u);
    for (const Car* car : Pools().CarsList()) EXPECT_EQ(Contains(car->Owner().Name(), "Police"), car->index % 9 == 0);

    Fill(FillType::Updated);
    // This fill holds five of each car that the highway calls for.
    EXPECT_EQ(Pools().CarsList().size(),
              5 * CarManager::i()->GetsCarsForHighway(HighwayManager::i()->CurrentHighwayID()).size());
    EXPECT_EQ(Pools().GetSpawnableCarForPrefabName("semi TRUCK")->Owner().Name(), "Semi Truck");
    EXPECT_NE(Pools().GetSpawnableHazardForPrefabName("Construction Site"), nullptr);

    // Of these indices only 0 names a prefab; -1 and 999 are skipped. That leaves three objects
    // over the three lists, where taking every index would give nine.
    const std::array fromPeer{-1, 0, 999};
    Pools().PreSpawnObjects(false, fromPeer, fromPeer, fromPeer);
    EXPECT_EQ(Pools().CarsList().size() + Pools().HazardsList().size() + Pools().RoadblocksList().size(), 3u);
    EXPECT_EQ(Pools().GetCarWithIndex(1), nullptr);

    // With no prefabs to draw on, filling must still work and a request must return null.
    CarManager::i()->cars.clear();
    Pools().hazardPrefabs.clear();
    Pools().policePrefabs.clear();
    Fill(FillType::Original);
    EXPECT_EQ(Pools().GetRandomAvailableCar(true, -1), nullptr);
    EXPECT_EQ(Pools().GetRandomAvailableHazard(), nullptr);
}

TEST_F(TrafficTest, StretchesOverlapUnlessTheyOnlyTouchOrCoincide) {
    // With a length of 5 the car at 95 takes up 90 to 100. So 99 to 110 overlaps it and 100 to 110
    // only touches, while 92 to 93 lies inside it and counts in lane 1 but not in lane 2.
    ShowCar(1, 95).length = 5;
    const struct {
        int lane;
        float from, to;
        bool overlaps;
    } cases[] = {{1, 100, 110, false}, {1, 99, 110, true},  {1, 80, 90, false}, {1, 92, 93, true},
                 {1, 90, 101, true},   {1, 90, 100, false}, {2, 92, 93, false}};
    for (const auto& [lane, from, to, overlaps] : cases)
        EXPECT_EQ(Pools().OverlapsObject(lane, from, to), overlaps) << from << ".." << to;
}

TEST_F(TrafficTest, TheSpawnerPlacesAheadOfTheRiderOnlyWhereThereIsRoom) {
    SpawnManager& spawner = *SpawnManager::i();
    // The spawner may decline to show the car it is handed, so whether the car is alive afterwards
    // tells if it was placed.
    const auto place = [&](int lane) {
        Car* car = Pools().GetRandomAvailableCar(false, -1);
        spawner.SpawnCar(car, lane, 0, 0, 1);
        return car->IsAlive() ? car : nullptr;
    };
    EXPECT_EQ(place(1), nullptr) << "spawning has not begun";
    GameState::i().GameType = GameType::ChallengeScore;  // Starts no routine that would add cars of its own.
    spawner.StartSpawning(0);
    EXPECT_EQ(place(4), nullptr) << "there is no such lane";

    const Car* leader = place(1);
    ASSERT_NE(leader, nullptr);
    // The first car appears at 137.5, half of the 275 units ahead at which one is placed later,
    // once spawning has gone on for some ten seconds.
    EXPECT_NEAR(leader->Owner().Position().z, 137.5f, 1);
    EXPECT_EQ(place(2), nullptr) << "abreast, they would close the road";
    // Moving the rider back moves the place for new cars back too: no longer abreast of the
    // leader, one now fits in lane 2.
    rider->SetPosition({0, 0, -60});
    EXPECT_EQ(place(1), nullptr) << "behind the lane's leader";
    const Car* follower = place(2);
    ASSERT_NE(follower, nullptr);
    RunFor(0.5f);
    EXPECT_EQ(leader->State(), State::Signaling);
    EXPECT_EQ(follower->State(), State::Driving) << "it must not pull in behind the other lane's leader";

    RunFor(10);
    EXPECT_FLOAT_EQ(place(0)->Owner().Position().z, -60 + 275);
    spawner.StopSpawning();
    EXPECT_EQ(place(3), nullptr);
}

TEST_F(TrafficTest, MultipliersAddUpAndEndWithTimeOrACrash) {
    std::vector<PowerUpType> started, ended;
    const Subscription start = PowerUpManager::powerUpStartEvent.Subscribe([&](auto type) { started.push_back(type); });
    const Subscription end = PowerUpManager::powerUpEndEvent.Subscribe([&](auto type) { ended.push_back(type); });
    for (const PowerUpType type : {Multiplier2X, Multiplier2X, Multiplier3X, BoostBonus}) PowerUps().Engage(type);
    // The event names the multiplier reached, not the one picked up: a second 2X makes 3X, and a
    // 3X on top of that makes 4X.
    EXPECT_THAT(started, ElementsAre(Multiplier2X, Multiplier3X, Multiplier4X, BoostBonus));
    RunFor(9.8f);
    EXPECT_EQ(PowerUps().CurrentMultiplier(), 2);
    RunFor(0.4f);
    PowerUps().Engage(Multiplier3X);
    Player::motorcycleCrashedEvent.Raise(*GameState::i().Player, PhysicsManager::Car);
    // There are two ends in all: one when the time ran out, before 10.2 seconds, and one when the
    // crash cut the new 3X short.
    EXPECT_THAT(ended, ElementsAre(Multiplier2X, Multiplier3X));
    EXPECT_EQ(PowerUps().CurrentMultiplier(), 1);
}

TEST_F(TrafficTest, ASecondInvincibilityRunsItsWholeTime) {
    PowerUps().Engage(Invincible);
    RunFor(6);
    EXPECT_FALSE(PowerUps().ShouldSpawnTraffic());
    PowerUps().Engage(Invincible);
    // This is 15.5 seconds after the first engagement but 9.5 after the second, so an end still
    // timed from the first would already have struck.
    RunFor(9.5f);
    EXPECT_TRUE(PowerUps().Invincible());
    RunFor(1);
    EXPECT_FALSE(PowerUps().Invincible());
}

TEST_F(TrafficTest, APickUpEngagesOnceHoweverOftenItIsTouched) {
    Object& bike = NewObject("Bike");
    bike.SetLayer(PhysicsManager::Motorcycle);
    bike.Add<Rigidbody>().constraints = Freeze::All;
    bike.Add<BoxCollider>();
    PowerUp& pickUp = *PowerUps().GetPowerUp(Multiplier2X);
    pickUp.OnSpawn({3.5f, 0, 40});
    // The bike touches the pick-up, leaves it and touches it again. A second engagement would show
    // as a multiplier of 3, since two 2X add up to that.
    for (const float z : {40.f, 60.f, 40.f}) {
        bike.SetPosition({3.5f, 1, z});
        RunFor(0.1f);
    }
    EXPECT_EQ(PowerUps().CurrentMultiplier(), 2);
    EXPECT_TRUE(pickUp.IsAlive());
    RunFor(1);
    EXPECT_FALSE(pickUp.IsAlive());
}

}  // namespace
}  // namespace velo
