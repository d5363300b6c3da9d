#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameState.h"
#include "game/persistence/CloudPrefs.h"
#include "game/presentation/CameraViewType.h"
#include "game/rider/Player.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using enum CameraViewType;

struct TrafficRun {
    std::string name;
    std::string start;  ///< Driver lines that reach the traffic and ride it.
    CameraViewType view;
};

void PrintTo(const TrafficRun& run, std::ostream* out) { *out << run.name; }

class SeeThroughTrafficFixture : public GameFixture, public testing::WithParamInterface<TrafficRun> {
protected:
    void Start(const TrafficRun& run) {
        GameFixture::Start("Game");
        CloudPrefs::SetInt("ThirdPersonCamera", static_cast<int>(run.view));
        Do(run.start);
    }
};

std::string Ride(const std::string& run) { return "skip-onboarding\nride " + run + "\nuntil riding 60"; }

using SeeThroughTraffic = SeeThroughTrafficFixture;

// A respawned rider rides through vehicles while it blinks, and the camera behind it goes through them too: for as long
// as either is inside one, in every frame, that vehicle is drawn at most half opaque.
TEST_P(SeeThroughTraffic, NoFrameShowsTheInsideOfAVehicle) {
    constexpr int kRespawns = 4;
    Start(GetParam());

    int respawns = 0, overlaps = 0;
    float highest = 0;
    bool respawning = false;
    const auto sample = [&] {
        const Player* rider = GameState::i().Player;
        if (rider && rider->IsRespawning() && !std::exchange(respawning, true)) ++respawns;
        if (rider && !rider->IsRespawning()) respawning = false;
        bool inside = false;
        for (const char* field : {"cameraInside", "riderInside"}) {
            const drive::Value vehicle = drive::Field(*driver, field);
            if (vehicle.is_null()) continue;
            inside = true;
            highest = std::max(highest, vehicle["opacity"].get<float>());
        }
        overlaps += inside ? 1 : 0;
        return respawns > kRespawns || !GameState::i().GameActive;
    };
    (void)RunUntil(sample, 120);

    RecordProperty("respawns", std::min(respawns, kRespawns));
    RecordProperty("overlaps", overlaps);
    RecordProperty("highest", fmt::format("{}", highest));
    EXPECT_GE(respawns, kRespawns) << "the run did not respawn often enough to tell";
    EXPECT_GT(overlaps, 0) << "neither the camera nor the rider went into a vehicle";
    EXPECT_LE(highest, 0.5f) << "in " << overlaps << " frames of being inside a vehicle";
}

const std::string kTutorial = R"(ride Tutorial 1000
until text "HOW DO YOU WANT TO STEER" 60
tap text "TILT"
tap text "DONE"
until text "Here comes traffic, score 25 points!" 120)";

/// Into the next vehicle, again and again.
std::string Crashing(const std::string& start) { return start + "\nautopilot crash"; }

INSTANTIATE_TEST_SUITE_P(
    , SeeThroughTraffic,
    testing::Values(TrafficRun{"Tutorial", Crashing(kTutorial), Birdseye},
                    TrafficRun{"FirstRival", Crashing(Ride("ChallengePlayer 1000 Tutorial-Scorer")), Third},
                    TrafficRun{"DesertScore", Crashing(Ride("ChallengeScore 1001 Score-180")), First},
                    TrafficRun{"DesertEvent", Crashing(Ride("Event 1001 DesertDash")), Birdseye},
                    TrafficRun{"SnowScore", Crashing(Ride("ChallengeScore 1002 Score-200")), Third},
                    TrafficRun{"SnowRival", Crashing(Ride("ChallengePlayer 1002 Rival-Frost")), Birdseye},
                    TrafficRun{"RedwoodScore", Crashing(Ride("ChallengeScore 1003 Score-220")), Birdseye},
                    TrafficRun{"RedwoodRival", Crashing(Ride("ChallengePlayer 1003 Rival-Pine")), First}),
    [](const auto& info) { return info.param.name; });

using SeeThroughTrafficDrawing = GameFixture;

// A software renderer stalls on each new way of drawing. Those of a see-through vehicle are met while the run opens, so
// that the first respawn into traffic is as smooth as the rest of the run.
TEST_F(SeeThroughTrafficDrawing, MeetsNothingNewToDraw) {
    options.draw = true;
    Start("Game");
    Do("skip-onboarding\nride ChallengeScore 1000 Score-100\nuntil riding 60\nautopilot close\nwait 3\nautopilot "
       "crash");
    int firstMeetings = 0;
    const auto counting = [&firstMeetings](bool done) {
        firstMeetings += RenderSystem::Current()->Stats().firstMeetings;
        return done;
    };
    const auto inside = [this] {
        return !drive::Field(*driver, "cameraInside").is_null() || !drive::Field(*driver, "riderInside").is_null();
    };
    ASSERT_TRUE(RunUntil([&] { return counting(inside()); }, 60)) << "nothing went into a vehicle";
    ASSERT_FALSE(RunUntil([&] { return counting(false); }, 2));
    EXPECT_EQ(firstMeetings, 0);
}

using SeeThroughCloseCalls = SeeThroughTrafficFixture;

// A rider that can crash never goes into a vehicle, however close it passes, nor does the camera that follows it, nor a
// ghost that passes close where its rider did: what they pass stays opaque.
TEST_P(SeeThroughCloseCalls, LeaveTrafficOpaque) {
    Start(GetParam());
    int faded = 0;
    (void)RunUntil(
        [&] {
            faded += std::ranges::any_of(Renderer::All(), [](const Renderer* each) { return each->opacity < 1; });
            return !GameState::i().GameActive;
        },
        60);
    EXPECT_GE(std::max(GameState::i().PlayerScore, GameState::i().OpponentScore), 100) << "too few close calls to tell";
    EXPECT_EQ(faded, 0) << "frames with something see-through";
}

INSTANTIATE_TEST_SUITE_P(
    , SeeThroughCloseCalls,
    testing::Values(TrafficRun{"First", Ride("Arcade 1001") + "\nautopilot close", First},
                    TrafficRun{"Third", Ride("Arcade 1001") + "\nautopilot close", Third},
                    TrafficRun{"Birdseye", Ride("Arcade 1001") + "\nautopilot close", Birdseye},
                    TrafficRun{"Ghost", Ride("ChallengePlayer 1002 Rival-Frost") + "\nautopilot safe", Third}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velo
