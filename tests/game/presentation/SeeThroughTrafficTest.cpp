#include <limits>

#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "game/frame/GameState.h"
#include "game/persistence/CloudPrefs.h"
#include "game/presentation/CameraViewType.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/MotorcycleHUD.h"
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

// A respawned rider rides through vehicles while it blinks, and the camera behind it goes through them too. A vehicle
// that the camera is in is all but invisible, but for a moment as it comes in; one that only the rider is in is drawn
// at most half opaque, in every frame.
TEST_P(SeeThroughTraffic, NoFrameShowsTheInsideOfAVehicle) {
    constexpr int kRespawns = 4;
    // Frames of a tenth of a second.
    constexpr int kLongestShown = drive::Driver::kFramesPerSecond / 10;
    Start(GetParam());

    int respawns = 0, overlaps = 0, shownInside = 0, longestShownInside = 0;
    float highestAroundRider = 0;
    bool respawning = false;
    const auto sample = [&] {
        const Player* rider = GameState::i().Player;
        if (rider && rider->IsRespawning() && !std::exchange(respawning, true)) ++respawns;
        if (rider && !rider->IsRespawning()) respawning = false;
        const drive::Value camera = drive::Field(*driver, "cameraInside");
        const drive::Value body = drive::Field(*driver, "riderInside");
        overlaps += camera.is_null() && body.is_null() ? 0 : 1;
        shownInside = !camera.is_null() && camera["opacity"].get<float>() > 0.1f ? shownInside + 1 : 0;
        longestShownInside = std::max(longestShownInside, shownInside);
        if (camera.is_null() && !body.is_null()) {
            highestAroundRider = std::max(highestAroundRider, body["opacity"].get<float>());
        }
        return respawns > kRespawns || !GameState::i().GameActive;
    };
    (void)RunUntil(sample, 120);

    RecordProperty("respawns", std::min(respawns, kRespawns));
    RecordProperty("overlaps", overlaps);
    RecordProperty("longestShownInside", longestShownInside);
    EXPECT_GE(respawns, kRespawns) << "the run did not respawn often enough to tell";
    EXPECT_GT(overlaps, 0) << "neither the camera nor the rider went into a vehicle";
    EXPECT_LE(longestShownInside, kLongestShown) << "frames in a row with the camera in a vehicle drawn above 0.1";
    EXPECT_LE(highestAroundRider, 0.5f) << "in " << overlaps << " frames of being inside a vehicle";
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
                    TrafficRun{"SuburbScore", Crashing(Ride("ChallengeScore 1000 Score-100")), First},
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

/// Units from the camera: the dashboard's figure is seen from the rider's own eyes when it is this near.
constexpr float kEyesToDashboard = 1.5f;

/// The dashboard's figure where it is meant to be seen now, from the eyes of a rider who is shown; else null.
TextMesh* FigureInSight() {
    const Player* rider = GameState::i().Player;
    const MotorcycleHUDText* digits = rider ? rider->Owner().GetInChildren<MotorcycleHUDText>().Get() : nullptr;
    TextMesh* figure = digits ? digits->Owner().Get<TextMesh>().Get() : nullptr;
    if (!figure || !figure->ActiveAndEnabled() || figure->Text().empty()) return nullptr;
    const Object& eyes = GameCamera::i()->MainCamera()->Owner();
    return glm::distance(eyes.PrecisePosition(), figure->Owner().PrecisePosition()) < kEyesToDashboard ? figure
                                                                                                       : nullptr;
}

/// The pixels of the figure that are drawn in the picture of this frame: those nearly white within its box on the
/// screen, where the dial behind it is dark.
int DrawnPixels(drive::Driver& driver, TextMesh& figure) {
    const Bounds box = figure.WorldBounds();
    const Camera& camera = *GameCamera::i()->MainCamera();
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = box.center + box.extents * Vec3{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vec2 pixel(camera.WorldToScreenPoint(at));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const Image picture = driver.App().Capture();
    const glm::ivec2 from = glm::max(glm::ivec2(low), 0);
    const glm::ivec2 to = glm::min(glm::ivec2(high) + 1, glm::ivec2{picture.width, picture.height});
    int white = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color pixel = picture.At(x, y);
            white += std::min({pixel.r, pixel.g, pixel.b}) > 0.8f ? 1 : 0;
        }
    }
    return white;
}

// From the rider's own eyes the dashboard's figure stays drawn while the camera is in a vehicle: in the picture
// itself, not only in the list of texts. Only the frames with the camera inside are drawn.
TEST_F(SeeThroughTrafficDrawing, TheDashboardFigureShowsFromInsideAVehicle) {
    constexpr int kFrames = 40;
    options.screenshots = true;
    Start("Game");
    CloudPrefs::SetInt("ThirdPersonCamera", static_cast<int>(First));
    Do("skip-onboarding\nride ChallengeScore 1000 Score-100\nuntil riding 60\nautopilot safe\nwait 3");
    TextMesh* figure = FigureInSight();
    ASSERT_TRUE(figure) << "the rider does not ride in first person";
    const int riding = DrawnPixels(*driver, *figure);
    ASSERT_GT(riding, 10) << "the figure is not seen while riding, so its loss could not be told";

    Do("autopilot crash");
    int inside = 0, lost = 0, fewest = riding;
    (void)RunUntil(
        [&] {
            figure = FigureInSight();
            if (!figure || drive::Field(*driver, "cameraInside").is_null()) return !GameState::i().GameActive;
            const int drawn = DrawnPixels(*driver, *figure);
            lost += drawn < riding / 3 ? 1 : 0;
            fewest = std::min(fewest, drawn);
            return ++inside >= kFrames || !GameState::i().GameActive;
        },
        90);
    EXPECT_GT(inside, 0) << "the camera went into no vehicle";
    EXPECT_EQ(lost, 0) << "of " << inside << " frames inside a vehicle; fewest pixels " << fewest << " of " << riding;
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
