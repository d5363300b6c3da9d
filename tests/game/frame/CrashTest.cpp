/*
 * Rides, crashes and checks what follows: the ragdoll, the medical bill, the cries, the photo,
 * slow motion and the return to a new ride. Scripts passed to Do drive the game as a player would,
 * with "until" steps that wait for a state before the next input. RunFor and RunUntil let time
 * pass while a test samples the world. The results are then compared with what the managers
 * report. Several tests repeat over seeds, which also choose the highway or the rider.
 */
#include <set>

#include "content/rider/Roster.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameManager.h"
#include "game/frame/PauseManager.h"
#include "game/frame/SlowMoManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/rider/BloodManager.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Helmet.h"
#include "game/rider/Ragdoll.h"
#include "game/rider/RagdollJoint.h"
#include "game/scoring/MedicalBillManager.h"
#include "game/scoring/StatsManager.h"
#include "platform/system/Preferences.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

class CrashTest : public RideFixture {
protected:
    // The autopilot is switched off once the crash has begun, so it does not steer the ride that
    // follows.
    void Crash() { Do("autopilot crash\nuntil state Crashing 60\nautopilot off"); }

    void SkipAndRideAgain() {
        // Leaves the game riding again, so Crash can be called straight after it. The key skips
        // the crash scene, and the tap waits until the button can be hit.
        Do("wait 1\nkey press Space\nuntil state EndGame 1\nuntil targets has \"Ride Again Button\"\nwait 2\n"
           "tap text \"RIDE AGAIN\"\nuntil riding");
    }

    /// Which body each renderer shows, and in what.
    static std::vector<std::pair<bool, const void*>> Outfit(const std::vector<Ref<Renderer>>& bodies) {
        // Materials are compared by address, so two outfits are equal only if they share the very
        // same materials, body by body in the same order. Each renderer needs at least one
        // material.
        std::vector<std::pair<bool, const void*>> worn;
        worn.reserve(bodies.size());
        for (const Renderer* body : bodies)
            worn.emplace_back(body->Owner().ActiveSelf(), body->SharedMaterials().front().get());
        return worn;
    }

    static int CostOfBones(const Ragdoll& ragdoll) {
        int cost = 0;
        // A fractured bone is charged once, any other broken one double: at a cost of 1000 that is
        // 1000 or 2000.
        for (const auto& bone : ragdoll.BrokenBoneJoints()) cost += bone->GetBoneCost() * (bone->Fractured() ? 1 : 2);
        return cost;
    }
};

class SeededCrash : public CrashTest, public testing::WithParamInterface<int> {};

TEST_P(SeededCrash, TheRiderStaysInOnePieceComesToRestAndIsBilled) {
    options.seed = GetParam();
    Start("Game");
    const CharacterInfo& rider = *RiderRoster()[static_cast<size_t>(GetParam()) % RiderRoster().size()];
    // The outfit changes every eight seeds: 1 to 7 wear the first, 8 to 15 the second, 16 to 23
    // the third, and 24 starts over.
    CharacterManager::i()->SetCharacter(rider.name, rider.outfits[static_cast<size_t>(GetParam() / 8) % 3], "",
                                        "Patriot", "", "", "");
    // The highway is 1000 to 1003 by the seed's remainder; seed 5 rides on 1001.
    Do(fmt::format("skip-onboarding\nride Arcade {}\nuntil riding", 1000 + GetParam() % 4));
    ASSERT_EQ(Rider().GetCharacterID(), rider.name);
    // Taken before the crash, to be compared with the ragdoll that replaces the rider.
    const auto outfit = Outfit(Rider().character->bodyRenderers);
    // The length of a basis axis is the helmet's scale in the world, which must survive the change
    // of parent or body.
    const float helmetSize = Length(Rider().helmet->Owner().Basis()[0]);
    Crash();
    const Ragdoll& ragdoll = *Rider().RiderRagdoll();
    const auto bones = World::Current().FindAll<RagdollJoint>();
    // Without this, the limits on the bones below would hold for an empty list as well.
    ASSERT_EQ(bones.size(), 15u);

    bool frozen = false;
    const auto watch = GameManager::freezeRagdollsEvent.Subscribe([&frozen] { frozen = true; });
    float lowest = 0, reach = 0, lastSpeed = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Returns before measuring, so lastSpeed keeps the value from the last look before the
            // freeze.
            if (frozen) return true;
            lastSpeed = Length(ragdoll.body->velocity);
            for (const RagdollJoint* bone : bones) {
                lowest = std::min(lowest, bone->Owner().Position().y);
                // The farthest that any bone gets from the ragdoll's body; a limb that comes off
                // would exceed the limit.
                reach = std::max(reach, Distance(bone->Owner().Position(), ragdoll.body->Owner().Position()));
            }
            return false;
        },
        60));
    EXPECT_GT(lowest, -0.1f);
    EXPECT_LT(reach, 1.5f);
    // The ragdoll must have been nearly still when it was frozen, not stopped in flight.
    EXPECT_LT(lastSpeed, 1);
    EXPECT_NEAR(Length(Rider().helmet->Owner().Basis()[0]), helmetSize, 0.01f);
    EXPECT_EQ(Outfit(ragdoll.bodyRenderers), outfit);

    const int bill = MedicalBillManager::i()->MedicalBill();
    // Each vehicle hit adds 50,000, so two of them and 3000 for bones make 103,000. When nothing
    // is owed the bill is not compared, since a crash without costs is still billed a sum.
    if (const int owed = CostOfBones(ragdoll) + 50'000 * ragdoll.CarsHit(); owed > 0) {
        EXPECT_EQ(bill, owed);
    }
    Do(fmt::format("until text \"Expenses: ${}\"\nuntil state EndGame", FormatNumber(bill)));
    EXPECT_EQ(StatsManager::i()->TotalMedicalCosts(), bill);
}

// The upper end is excluded: seeds 1 to 50.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededCrash, testing::Range(1, 51));

class SeededCries : public CrashTest, public testing::WithParamInterface<int> {};

// A scream, a blow and a broken bone can come within a fifth of a second; one voice does not talk over itself.
TEST_P(SeededCries, TheRiderCriesOutOnceAtATime) {
    options.seed = GetParam();
    Start("Game");
    Do(fmt::format("skip-onboarding\nride Arcade {}\nuntil riding", 1000 + GetParam() % 4));
    Crash();
    std::set<const AudioSource*> crying;
    size_t together = 0;
    // The condition stays false on purpose, so that every step of the full five seconds is
    // sampled.
    const bool ended = RunUntil(
        [&] {
            size_t now = 0;
            for (const AudioSource* source : World::Current().FindAll<AudioSource>()) {
                const AudioClipPtr& clip = source->Clip();
                // Only a source that is playing one of the pain clips at this moment counts.
                if (!source->IsPlaying() || !clip || clip->Name().find("/Crash_Pain_") == std::string::npos) continue;
                crying.insert(source);
                ++now;
            }
            together = std::max(together, now);
            return false;
        },
        5);
    EXPECT_FALSE(ended);
    // Makes sure that a cry was heard at all.
    EXPECT_FALSE(crying.empty());
    EXPECT_EQ(together, 1u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededCries, testing::Range(1, 13));

TEST_F(CrashTest, RidingAgainLeavesNothingOfTheLastCrash) {
    Ride();
    // This player has been asked for a review already, which would otherwise stop the twelfth run's end.
    Preferences::Current().SetInt("AskedForFeedback", 1);
    World& world = World::Current();
    // Counted before the first crash, as the number to which each new ride must return.
    const size_t helmets = world.FindAll<Helmet>().size();
    std::vector<size_t> objects;
    for (int run = 1; run <= 30; ++run) {
        Crash();
        RunFor(3);
        SkipAndRideAgain();
        // Each round must count as exactly one accident.
        ASSERT_EQ(StatsManager::i()->TotalAccidents(), run);
        ASSERT_EQ(world.FindAll<Helmet>().size(), helmets);
        ASSERT_EQ(world.FindAll<Player>().size(), 1u);
        ASSERT_THAT(world.FindAll<Ragdoll>(), testing::IsEmpty());
        ASSERT_THAT(BloodManager::i()->BloodParentTransform().Children(), testing::IsEmpty());
        objects.push_back(world.ObjectCount());
    }
    // The road's random pieces differ in size.
    EXPECT_LE(objects.back(), *std::max_element(objects.begin(), objects.begin() + 10) + 40);
}

TEST_F(CrashTest, SlowMotionHoldsWhilePausedAndRestartingEndsIt) {
    RideAlone();
    SlowMoManager::i()->SlowMo();
    RunFor(0.2f);
    const float slow = Time::Scale();
    ASSERT_LT(slow, 1);
    Do("key press Escape\nuntil text PAUSED 1");
    const Vec3 pausedAt = Position();
    RunFor(10);
    EXPECT_LT(Distance(Position(), pausedAt), 2);  // A pause is a thousandth of the pace.
    Do("tap object \"Resume Button\"\nuntil gone PAUSED 1");
    // Resuming returns to the slowed pace, not to the full one.
    EXPECT_LT(Time::Scale(), 1);

    // The script first waits for the old ride to end, as "until riding" alone could be met by the
    // ride that is being left.
    Do("key press Escape\nuntil targets has \"Restart Button\" 1\ntap object \"Restart Button\"\n"
       "until riding == false 1\nuntil riding");
    EXPECT_EQ(Time::Scale(), 1);
    // The step is changed along with the scale, so both have to be back to normal.
    EXPECT_EQ(Time::Step(), GameManager::kStepLength);
}

TEST_F(CrashTest, TheEnlargedPhotoCanBeSavedAndClosed) {
    Ride();
    Crash();
    // The save button must be absent until the photo is enlarged, and closing must bring back the
    // small photo.
    Do("wait 1\nkey press Space\nuntil state EndGame 1\nuntil targets has Photo\nwait 5\n"
       "expect targets lacks \"Save Photo Button\"\ntap object Photo\nwait 1\ntap object \"Save Photo Button\"\n"
       "tap object \"Escape Button\"\nwait 0.5\nexpect targets lacks \"Escape Button\"\nexpect targets has Photo");
    EXPECT_TRUE(FileExists(data.Location() / "Velostrand.png"));
}

/// A seed and a highway on which the thrown rider goes on breaking bones, or hitting vehicles, after a skip.
class SkippedCrash : public CrashTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SkippedCrash, SettlesTheBillForGoodWhileTheRagdollGoesOnBreakingBones) {
    options.seed = GetParam().first;
    Ride(fmt::format("Arcade {}", GetParam().second));
    Crash();
    Do("wait 0.6\nkey press Space\nuntil state EndGame 1");
    const Ragdoll& ragdoll = *Rider().RiderRagdoll();
    // Adds up the ragdoll's damage anew at each call, so it goes on growing after the bill is
    // settled.
    const auto owed = [&] { return CostOfBones(ragdoll) + 50'000 * ragdoll.CarsHit(); };
    const int owedAtSkip = owed();
    // A fresh save: its lifetime costs are this run's bill.
    const int settled = StatsManager::i()->TotalMedicalCosts();
    ASSERT_GT(settled, 0);
    // Eighty looks of a tenth of a second watch the bill for eight seconds.
    for (int look = 0; look < 80; ++look) {
        RunFor(0.1f);
        ASSERT_EQ(MedicalBillManager::i()->MedicalBill(), settled) << "after " << look / 10.f << " s";
    }
    // If nothing more had broken, an unchanged bill would prove nothing. A seed that no longer
    // suits the test fails here.
    ASSERT_GT(owed(), owedAtSkip) << "the ragdoll broke nothing after the skip";
    Do(fmt::format("expect bill == {}", settled));
    EXPECT_EQ(StatsManager::i()->TotalMedicalCosts(), settled);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SkippedCrash,
                         testing::Values(std::pair{2, 1000}, std::pair{3, 1001}, std::pair{4, 1001},
                                         std::pair{6, 1001}));

TEST_F(CrashTest, AnOpponentsRagdollBillsThePlayerNothing) {
    Ride();
    Player& opponent = Instantiate<Player>(CharacterManager::i()->CharacterPrefab());
    opponent.Owner().SetActive(false);
    Ragdoll& ragdoll = *Rider().RiderRagdoll();
    // From here on the rider's own ragdoll counts as the opponent's, whose inactive player only
    // serves as its owner.
    ragdoll.SetPlayer(opponent);
    const int accidents = StatsManager::i()->TotalAccidents();

    // Negative until the ragdolls freeze, because zero could be a real bill.
    int billAtRest = -1;
    const auto watch = GameManager::freezeRagdollsEvent.Subscribe(
        [&billAtRest] { billAtRest = MedicalBillManager::i()->MedicalBill(); });
    ASSERT_EQ(MedicalBillManager::i()->MedicalBill(), 0);
    Crash();
    ASSERT_TRUE(RunUntil([&] { return billAtRest >= 0; }, 60));
    // A crash that costs nothing is billed one of the usual sums.
    EXPECT_THAT(billAtRest, testing::AnyOf(10000, 15500, 22250, 40000, 42000, 46000));
    EXPECT_EQ(ragdoll.CarsHit(), 0);
    EXPECT_FALSE(ragdoll.BrokenBoneJoints().empty());  // It was hurt, just not at the player's cost.
    // The accident itself still counts for the player.
    EXPECT_EQ(StatsManager::i()->TotalAccidents(), accidents + 1);
}

TEST_F(CrashTest, PauseSettingsAndTheMenuWorkInSlowMotion) {
    RideAlone();
    const bool sound = SettingsManager::i()->UseAudio();
    // Each round toggles the sound once, so it differs from the start after rounds 1 and 3 and is
    // back after round 2.
    for (int round = 1; round <= 3; ++round) {
        SlowMoManager::i()->SlowMo();
        RunFor(0.1f);
        ASSERT_LT(Time::Scale(), 1);
        Do("key press Escape\nuntil targets has \"Settings Button\" 1\ntap object \"Settings Button\"\nwait 0.6\n"
           "tap object Sound\ntap text DONE\nuntil targets has \"Resume Button\" 2\nwait 0.6\n"
           "tap object \"Resume Button\"\nuntil gone PAUSED 1");
        EXPECT_EQ(SettingsManager::i()->UseAudio(), sound == (round % 2 == 0)) << round;
        EXPECT_LT(Time::Scale(), 1) << round;
        Do("until riding 5");
    }
    // Slowed once more, so that the ride is left for the menu in slow motion.
    SlowMoManager::i()->SlowMo();
    RunFor(0.1f);
    Do("key press Escape\nuntil targets has \"Menu Button\" 1\ntap object \"Menu Button\"\nuntil scene Title 2");
    // The title scene must not inherit the slowed time, and neither must the ride started from it.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Step(), GameManager::kStepLength);
    Do("until targets has NewGame 10\ntap object NewGame\npan-to \"World Map Pin (Arcade)\"\n"
       "tap object \"World Map Pin (Arcade)\"\ntap text PLAY\nuntil scene Game 6\nuntil riding");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace velo
