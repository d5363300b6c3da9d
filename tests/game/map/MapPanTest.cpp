#include <map>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/map/MapView.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/presentation/GameCamera.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

/// The map's camera looks down at a slant: a finger's move up the screen passes over more land than one across it.
class MapPanTest : public GameFixture {
protected:
    void Open(const std::string& size) {
        options.game.size = ParseSize(size);
        Start("Title");
        Do("skip-onboarding\nuntil targets has NewGame 15\ntap object NewGame\nuntil mapPins has \"Arcade\" 5\nwait 2");
    }

    /// Where the ground points of the pins stand on the screen, in pixels: what the heads stand on, without their bob.
    static std::map<const WorldMapPinUI*, Vec2> PinPoints() {
        const Camera& camera = *Camera::Main();
        std::map<const WorldMapPinUI*, Vec2> points;
        for (const Ref<WorldMapPinUI>& pin : WorldMapUI::i()->GetMapPins()) {
            if (pin->Visible() && pin->MapPoint())
                points[pin.Get()] = Vec2{camera.WorldToScreenPoint(pin->MapPoint()->Position())};
        }
        return points;
    }

    /// Puts the finger at that pixel of the screen for one frame.
    void Finger(Vec2 pixel) {
        const Vec2 place = pixel / Screen::Size();
        Do(fmt::format("touch 0 {} {}", place.x, place.y));
    }

    /// The shift of the pins since `before`, the same for all of them.
    static Vec2 Shift(const std::map<const WorldMapPinUI*, Vec2>& before) {
        std::optional<Vec2> shift;
        for (const auto& [pin, now] : PinPoints()) {
            const auto then = before.find(pin);
            if (then == before.end()) continue;
            if (!shift) shift = now - then->second;
            EXPECT_NEAR(glm::distance(now - then->second, *shift), 0, 0.5f);
        }
        EXPECT_TRUE(shift) << "no pin to measure";
        return shift.value_or(Vec2{});
    }
};

struct Drag {
    const char* what;
    Vec2 from, move;  ///< As fractions of the screen, and in pixels.
};

// Over open land beside the pins that the map opens on, clear of the bars.
constexpr Drag kDrags[] = {
    {"down the screen", {0.06f, 0.8f}, {0, -200}},
    {"across the screen", {0.75f, 0.8f}, {-200, 0}},
    {"aslant", {0.75f, 0.8f}, {-150, -150}},
};

TEST_F(MapPanTest, TheLandUnderTheFingerStaysUnderItWhicheverWayItMoves) {
    for (const char* size : {"1280x720", "600x900"}) {
        Open(size);
        for (const Drag& drag : kDrags) {
            SCOPED_TRACE(fmt::format("{} at {}", drag.what, size));
            const Vec2 from = drag.from * Screen::Size();
            Finger(from);
            const auto before = PinPoints();
            for (int frame = 1; frame <= 10; ++frame) Finger(from + drag.move * (static_cast<float>(frame) / 10));
            // Held still, so that it does not glide on.
            Do("wait 0.2");
            const Vec2 shift = Shift(before);
            EXPECT_NEAR(shift.x, drag.move.x, 1.5f);
            EXPECT_NEAR(shift.y, drag.move.y, 1.5f);
            Do("lift 0\nwait 0.5");
        }
    }
}

TEST_F(MapPanTest, TheMapGlidesOnAtTheFingersSpeedAndComesToRest) {
    Open("1280x720");
    // A hundredth of the screen a frame.
    for (const Drag& fling :
         {Drag{"down the screen", {0.06f, 0.8f}, {0, -7.2f}}, Drag{"across", {0.75f, 0.8f}, {-12.8f, 0}}}) {
        SCOPED_TRACE(fling.what);
        const Vec2 from = fling.from * Screen::Size();
        for (int frame = 0; frame <= 20; ++frame) Finger(from + fling.move * static_cast<float>(frame));
        auto before = PinPoints();
        Do("lift 0");
        const Vec2 first = Shift(before);
        EXPECT_NEAR(glm::length(first), glm::length(fling.move), glm::length(fling.move) * 0.03f);
        EXPECT_GT(glm::dot(first, fling.move), 0) << "it glides on the way the finger went";
        // Ever slower, and still within about half a second.
        float last = glm::length(first);
        int frames = 0;
        for (; frames < 60 && last > 0; ++frames) {
            before = PinPoints();
            Do("wait 0.0167");
            const float speed = glm::length(Shift(before));
            EXPECT_LE(speed, last + 0.01f);
            last = speed;
        }
        EXPECT_LT(frames, 36);
    }
}

TEST_F(MapPanTest, ADragPastTheMapsEdgeStopsTheCameraThere) {
    Open("1280x720");
    Object& rig = GameCamera::i()->CameraTransform();
    const Vec3 edge = MapView::i()->ClampPos(rig.Position() + Vec3{1e4f, 0, 0});
    const Vec2 from = Vec2{0.9f, 0.8f} * Screen::Size();
    // Leftwards across the screen, again and again: the camera goes right, as far as the map lets it.
    for (int drag = 0; drag < 4; ++drag) {
        for (int frame = 0; frame <= 10; ++frame) Finger(from + Vec2{-100.0f * static_cast<float>(frame), 0});
        Do("wait 0.2\nlift 0\nwait 0.1");
    }
    EXPECT_NEAR(rig.Position().x, edge.x, 1e-3f);
    EXPECT_EQ(rig.Position().y, edge.y);
}

}  // namespace
}  // namespace velo
