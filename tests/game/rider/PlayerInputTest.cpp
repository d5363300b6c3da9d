#include "engine/render/Screen.h"
#include "game/persistence/SettingsManager.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerManager.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

class PlayerInputTest : public RideFixture {
protected:
    void Mouse(float x, float y, bool down = true) {
        driver->Send(MouseEvent{x * Screen::Size().x, y * Screen::Size().y, down});
        driver->Step();
    }

    static float Steering() { return PlayerManager::i()->PlayerInput()->TurnValue(); }
    static std::string Pedals() {
        return std::string(Rider().isBraking ? "brake" : "") + (Rider().isBoosting ? "boost" : "");
    }
};

TEST_F(PlayerInputTest, KeysPadTiltAndFingersEachSteerBrakeAndBoost) {
    struct Case {
        const char *press, *release, *pedals;
        float turn;  ///< Its sign.
    };
    constexpr Case kCases[] = {
        {"key down Left", "key up Left", "", -1},
        {"key down Right", "key up Right", "", 1},
        {"key down Down", "key up Down", "brake", 0},
        {"key down Up", "key up Up", "boost", 0},
        {"pad stick 1", "pad stick 0", "", 1},
        {"pad stick -1", "pad stick 0", "", -1},
        {"pad down LeftTrigger", "pad up LeftTrigger", "brake", 0},
        {"pad down A", "pad up A", "boost", 0},
        {"tilt -0.5", "tilt 0", "", -1},
        {"touch 1 0.3 0.5\ntouch 2 0.7 0.5", "lift 1\nlift 2", "brakeboost", 0},
        {"touch 1 0.3 0.9\ntouch 2 0.6 0.9", "lift 1\nlift 2", "", 0},
    };
    RideAlone();
    Do("pad connect\nwait 1.1");
    for (const Case& c : kCases) {
        const float before = Heading();
        Do(c.press);
        RunFor(0.2f);
        EXPECT_EQ(Pedals(), c.pedals) << c.press;
        Do(c.release);
        RunFor(0.15f);
        EXPECT_EQ(Pedals(), "") << c.release;
        EXPECT_EQ(Clamp(std::round((Heading() - before) * 4), -1, 1), c.turn) << c.press;
    }
}

// Full lock turns 10 degrees a second. Each command gives the frame that sees it; `wait` gives the rest.
TEST_F(PlayerInputTest, InputHeldForSomeFramesSteersForThoseFramesAlone) {
    struct Case {
        const char *hold, *release;
        int frames;
        float lock;  ///< Of full lock, in each frame held.
        bool tilt = true;
    };
    constexpr float kFrame = 1 / 60.f;
    // A key tilts by 0.9 at most, a quarter of a second after it went down, and levels in a tenth once let go; the
    // sensitivity at its middle and the desktop's factor of 1.1 turn the tilt into steering.
    const Case kCases[] = {
        {"tilt 1", "tilt 0", 1, 1},
        {"tilt 1", "tilt 0", 30, 1},
        {"pad stick 1", "pad stick 0", 1, 0.99f},
        {"pad stick 1", "pad stick 0", 30, 0.99f},
        {"key down Right", "key up Right", 1, 0.99f * kFrame / 0.25f},
        {"touch 1 0.2 0.4\ntouch 1 0.42 0.4", "touch 1 0.2 0.4\nlift 1", 1, 1, false},
        {"touch 1 0.2 0.4\ntouch 1 0.42 0.4", "touch 1 0.2 0.4\nlift 1", 30, 1, false},
    };
    RideAlone();
    Do("pad connect\nwait 1.1");
    for (const Case& c : kCases) {
        SettingsManager::i()->SetAccelerometerInput(c.tilt);
        const float before = Heading();
        Do(c.hold);
        RunFor((c.frames - 1) * kFrame);
        Do(c.release);
        RunFor(0.2f);
        EXPECT_NEAR(Heading() - before, c.frames * c.lock * 10 * kFrame, 0.001f) << c.hold << ", " << c.frames;
        Rider().SetTransform(WithX(Position(), 0), Euler(0, Player::kStraightAhead, 0));
        RunFor(0.1f);
    }
}

TEST_F(PlayerInputTest, WithoutTiltTheMouseSteersByDraggingAndHasAZoneForEachPedal) {
    RideAlone();
    SettingsManager::i()->SetAccelerometerInput(false);
    Mouse(0.2f, 0.4f);
    Mouse(0.31f, 0.4f);
    EXPECT_NEAR(Steering(), 0.55f, 0.01f);
    RunFor(0.5f);
    EXPECT_NEAR(Heading(), 2.8f, 0.2f);
    EXPECT_GT(Position().x, 1);

    // A second finger cannot take the steering over.
    Do("touch 1 0.4 0.4\ntouch 1 0.1 0.4");
    EXPECT_NEAR(Steering(), 0.55f, 0.01f);
    Do("lift 1");
    Mouse(0.31f, 0.4f, false);

    for (const auto& [x, pedal] : {std::pair{0.6f, "brake"}, {0.8f, "boost"}}) {
        Mouse(x, 0.4f);
        Mouse(x + 0.1f, 0.4f);
        EXPECT_EQ(Pedals(), pedal);
        EXPECT_EQ(Steering(), 0);
        Mouse(x, 0.4f, false);
    }
}

}  // namespace
}  // namespace velo
