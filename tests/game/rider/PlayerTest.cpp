/*
 * Rides one rider through braking, boosts, crashes, respawns, tricks and engine sounds, and
 * compares the outcome with numbers worked out beforehand. Each test begins with RideAlone(), acts
 * through typed commands or direct calls, lets time pass and then reads the rider or the shared
 * managers. A speed of 175 covers 175 * 0.75 = 131.25 units a second, on which several distances
 * and waits rest. A second rider is placed relative to the first, so it can be added only once the
 * ride has begun, and respawning has to be allowed before the crash it follows.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/frame/GameManager.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Helmet.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/PlayerSpawner.h"
#include "game/rider/Ragdoll.h"
#include "game/store/BoostManager.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

class PlayerTest : public RideFixture {
protected:
    /// A second rider, as ghosts are, beside the first.
    static Player& AddOtherRider() {
        auto& other = Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), Position() + kRight * 5.f,
                                          Rider().Owner().Rotation());
        other.PlayerSpawner()->Spawn("Hellcat", "");
        other.SpawnRagdoll();
        // Its stats are logged too, so the goal test shows that being the local rider is what
        // counts, not this switch.
        other.SetLogStats(true);
        return other;
    }

    // The obstacle's middle is 20 units ahead and 0.3 s at full speed covers about 39, so on
    // return the rider has either struck it or passed through. The obstacle stays in the world.
    void RideInto(int layer) {
        Object& obstacle = NewObject("Obstacle");
        obstacle.SetLayer(layer);
        obstacle.SetPosition(Position() + Vec3{0, 1, 20});
        obstacle.Add<BoxCollider>(Vec3{3, 2, 4});
        RunFor(0.3f);
    }

    /// The kinds of run in which a crash is followed by a respawn.
    static void RespawnAfterCrashes() { GameState::i().GameType = GameType::ChallengeScore; }
};

TEST_F(PlayerTest, BrakingDrainsAReserveThatRefillsSlowlyAndCrashesTheRiderWhenEmpty) {
    RideAlone();
    const float start = Position().z;
    RunFor(1);
    EXPECT_NEAR(Position().z - start, 175 * 0.75f, 0.1f);

    Do("key down Down\nwait 1\nkey up Down");
    EXPECT_NEAR(Rider().Speed(), 175 - 50 * Rider().BrakeSpeed(), 1.5f);
    EXPECT_NEAR(Rider().BrakePower(), 60, 1.5f);
    RunFor(2.5f);
    EXPECT_EQ(Rider().Speed(), 175);
    EXPECT_NEAR(Rider().BrakePower(), 80, 1.5f);

    // The reserve went from 60 to 80 in 2.5 s, or 8 a second. Braking drains about 40 a second, so
    // 80 lasts 2 s: the rider lives at 1.85 s and has crashed by 2.1 s. Boosting meanwhile does
    // not spare the reserve.
    Do("key down Down\nkey down Up\nwait 1.85");
    ASSERT_TRUE(Rider().IsAlive());
    RunFor(0.25f);
    EXPECT_FALSE(Rider().IsAlive());
    for (const AudioSource* source : Rider().Owner().GetAll<AudioSource>()) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(PlayerTest, ABoostSpendsFuelAndIsAnnouncedOnceAtEachEnd) {
    RideAlone();
    std::string heard;
    // Each start adds an opening bracket and each end a closing one, so the text shows both order
    // and repeats; an event sent in each frame of the held key would give "(((".
    const Subscription started = Player::boostStartEvent.Subscribe([&](Player&) { heard += '('; });
    const Subscription ended = Player::boostEndEvent.Subscribe([&](Player&) { heard += ')'; });
    BoostManager::i()->GiveSomeBoost(1);

    Do("key down Space\nwait 0.4\nkey up Space\nwait 0.1");
    EXPECT_EQ(heard, "()");
    const float fuel = BoostManager::i()->CurrentBoostTankAmount();
    EXPECT_LT(fuel, 1);

    // A ghost's boost is announced like the local rider's, but must leave the local tank at
    // exactly the amount read above.
    Player& ghost = AddOtherRider();
    ghost.isBoosting = true;
    RunFor(0.4f);
    EXPECT_EQ(heard, "()(");
    EXPECT_EQ(ghost.Speed(), 75);
    EXPECT_EQ(BoostManager::i()->CurrentBoostTankAmount(), fuel);
}

TEST_F(PlayerTest, OnlySolidThingsCrashTheRiderAndOnlyWallsAnInvincibleOne) {
    using Layer = PhysicsManager;
    struct Case {
        int layer;
        bool invincible, crashes;
    };
    // The first entry has to name its type, as the list takes its element type from it; the others
    // may then be bare braces.
    for (const Case& c : {Case{Layer::Car, false, true},
                          {Layer::Hazard, false, true},
                          {Layer::Roadblock, false, false},
                          {Layer::Car, true, false},
                          {Layer::Wall, true, true}}) {
        // A new ride for each case, since the last one may have left a crashed or invincible
        // rider.
        RideAlone();
        if (c.invincible) Rider().MakeInvincible(true);
        RideInto(c.layer);
        EXPECT_EQ(Rider().IsAlive(), !c.crashes) << "layer " << c.layer << (c.invincible ? ", invincible" : "");
    }
}

TEST_F(PlayerTest, ARespawnGlidesToTheCentreLineAtALegalSpeedAndIsSafeWhileItBlinks) {
    RideAlone();
    RespawnAfterCrashes();
    // A crash takes the helmet off the rider and a respawn puts it back. Its world size has to
    // survive both changes of parent, so it is compared after each.
    const Vec3 helmetSize = Rider().helmet->Owner().WorldScale();
    Do("tilt 1\nuntil x > 13 3\ntilt 0\nwait 0.2");
    ASSERT_FALSE(Rider().IsAlive());
    EXPECT_NEAR(Rider().helmet->Owner().WorldScale().x, helmetSize.x, 0.01f);
    // Without this the speed check below would prove little: the minimum has to exceed the maximum
    // for the respawn to need capping.
    ASSERT_GT(GameState::i().MinimumSpeed, Player::MaxSpeed());

    ASSERT_TRUE(RunUntil([] { return Rider().IsAlive(); }, 1.6f));
    EXPECT_EQ(Rider().Speed(), Player::MaxSpeed());
    EXPECT_NEAR(Position().x, 0, 0.1f);
    EXPECT_FALSE(Rider().RiderRagdoll()->Owner().ActiveSelf());
    EXPECT_NEAR(Rider().helmet->Owner().WorldScale().x, helmetSize.x, 0.01f);

    // The same obstacle is met twice: during the blinking it does nothing, and 0.3 s after "RIDE!"
    // appears it crashes the rider.
    RideInto(PhysicsManager::Car);
    Do("until text \"Get Set\" 1\nuntil text RIDE! 2\nwait 0.3");
    ASSERT_TRUE(Rider().IsAlive());
    EXPECT_NEAR(Position().x, 0, 0.1f);
    RideInto(PhysicsManager::Car);
    EXPECT_FALSE(Rider().IsAlive());
}

TEST_F(PlayerTest, OnlyTheLocalRiderCountsTowardsGoalsAndCountsOnAfterARespawn) {
    RideAlone();
    RespawnAfterCrashes();
    AddOtherRider();
    Follow("ALIVE_TIME");
    // Just over three whole seconds, so that the third has been counted. The second rider's time
    // would push the count past 3.
    RunFor(3.05f);
    EXPECT_EQ(Progress(), 3);

    const float distance = Rider().RawDistanceTraveled();
    Rider().Crash(nullptr, Player::kNoLayer);
    // The 1.5 s are for the respawn and the rest for riding: 3.05 * 131.25 is about 400 units,
    // added to the distance from before the crash. Part of a second may be lost on the way, hence
    // the tolerance of 1 in the progress.
    RunFor(1.5f + 3.05f);
    EXPECT_NEAR(Progress(), 6, 1);
    EXPECT_NEAR(Rider().RawDistanceTraveled() - distance, 3.05f * 175 * 0.75f, 8);
}

TEST_F(PlayerTest, ADestroyedRiderTakesItsWreckageWithIt) {
    RideAlone();
    const auto objects = World::Current().ObjectCount();
    Player& other = AddOtherRider();
    RunFor(0.1f);
    other.GhostCrash(false);
    const Ref<Helmet> helmet = other.helmet;
    // With no parent, the helmet is not reached by destroying the rider's object, so the rider has
    // to remove it itself.
    ASSERT_EQ(helmet->Owner().Parent(), nullptr);
    other.Owner().Destroy();
    RunFor(0.1f);
    EXPECT_FALSE(helmet);
    EXPECT_EQ(World::Current().ObjectCount(), objects);
}

TEST_F(PlayerTest, AHeldTauntKeyCountsEachTrickOnceAndAnUnknownTrickIsIgnored) {
    RideAlone();
    for (const int unknown : {-2, 3}) Rider().Taunt(unknown);
    EXPECT_FALSE(Rider().DoingTrick());

    Follow("TRICK");
    // Half a second is many frames with the key down, yet one trick. Holding on starts further
    // tricks, but far fewer than frames.
    Do("key down T\nwait 0.5");
    EXPECT_EQ(Progress(), 1);
    RunFor(5);
    EXPECT_THAT(Progress(), testing::AllOf(testing::Ge(2), testing::Le(6)));
}

TEST_F(PlayerTest, TheEngineClimbsThroughFourGearsEvenAfterBeingStoppedInMidChange) {
    RideAlone();
    Rider().SetEnabled(false);  // Or it tells the engine its own speed.
    MotorcycleEngine& engine = *Rider().bike->Engine();
    engine.Entrance();
    // Stopped before the entrance has run its course; what is left of that must not keep the later
    // changes from happening.
    engine.Stop();
    engine.Play();
    // Each step adds 35 to the speed and leaves 3.5 s for the change. The fourth step finds no
    // fifth gear and stays in 4.
    for (const int gear : {2, 3, 4, 4}) {
        engine.SetSpeed(engine.GetSpeed() + 35);
        RunFor(3.5f);
        EXPECT_EQ(engine.Gear(), gear);
    }
    EXPECT_FLOAT_EQ(engine.Owner().Get<AudioSource>()->pitch, 1.3f);
}

TEST_F(PlayerTest, ADisplayRiderDriftsAboutItsPlaceAndGoesBackToIt) {
    RideAlone();
    Player& model = AddOtherRider();
    const Vec3 home = model.Owner().Position();
    model.StartTitleDriving();
    float furthest = 0;
    // The place is sampled once a second, and the furthest of 30 samples should come near 2 units.
    // The way back is compared exactly, without a tolerance.
    for (int second = 0; second < 30; ++second) {
        RunFor(1);
        furthest = std::max(furthest, Distance(model.Owner().Position(), home));
    }
    EXPECT_NEAR(furthest, 2, 0.5f);
    model.StopTitleDriving(true);
    EXPECT_EQ(model.Owner().Position(), home);
}

}  // namespace
}  // namespace velo
