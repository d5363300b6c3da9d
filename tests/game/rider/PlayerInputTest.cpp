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
