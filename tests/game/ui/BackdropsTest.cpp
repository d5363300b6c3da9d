#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenReader.h"
#include "game/ui/Fader.h"
#include "game/ui/Swiper.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

/// Something drawn over the whole picture, as its box stands on the screen before any clipping.
struct Drawn {
    std::string name;
    Rect box;
};

/// A canvas unit's leeway, for edges that round.
constexpr float kLeeway = 1;

/// Whatever the interface draws that is at least as wide as the window and as tall as the canvas, which only a dim, a
/// fade or the ground of a whole screen is: the canvases' graphics, and the meshes of the orthographic cameras that
/// draw on the window.
std::vector<Drawn> Backdrops() {
    const Vec2 screen = Screen::Size();
    const float band = Canvas::kHeight * Canvas::Scale();
    const auto wide = [&](const Rect& box) { return box.size.x >= screen.x - kLeeway && box.size.y >= band - kLeeway; };
    std::vector<Drawn> found;
    for (PlacedGraphic placed : CanvasSystem::Current().Graphics()) {
        if (dynamic_cast<const Label*>(placed.graphic) || placed.graphic->color.a * placed.state.tint.a <= 0.02f)
            continue;
        placed.state.clip = {Vec2{-1e6f}, Vec2{2e6f}};
        const Rect box = placed.state.Covered(placed.graphic->Frame().LocalRect());
        if (wide(box)) found.push_back({placed.graphic->Owner().Name(), box});
    }
    for (const Camera* camera : Camera::All()) {
        if (!camera->orthographic || camera->target || !camera->ActiveAndEnabled()) continue;
        for (Renderer* renderer : Renderer::All()) {
            if (!renderer->ActiveAndEnabled() || !(camera->cullingMask & MaskOf(renderer->Owner().Layer()))) continue;
            const Bounds bounds = renderer->WorldBounds();
            Vec2 min{1e9f}, max{-1e9f};
            for (const Vec3& corner : {bounds.Min(), bounds.Max()}) {
                const Vec2 pixel = camera->WorldToScreenPoint(corner);
                min = glm::min(min, pixel);
                max = glm::max(max, pixel);
            }
            if (wide({min, max - min})) found.push_back({renderer->Owner().Name(), {min, max - min}});
        }
    }
    return found;
}

/// The names of the backdrops that leave a strip of the window open above or below them.
std::vector<std::string> Short(const std::vector<Drawn>& backdrops) {
    std::vector<std::string> names;
    for (const auto& [name, box] : backdrops) {
        if (box.Min().y > kLeeway || box.Max().y < Screen::Size().y - kLeeway) names.push_back(name);
    }
    return names;
}

class Backdrops : public GameFixture {
protected:
    void SetUp() override {
        Start("Game");
        Do("skip-onboarding\nride Arcade 1000\nuntil riding\nautopilot safe\nwait 2");
    }

    /// At each shape of window, the backdrops that are up, which must be some, reach the window's top and bottom.
    void ExpectEachFillsTheWindow(const std::string& what) {
        for (const char* size : {"600x900", "1280x1024", "1280x720", "2560x1080"}) {
            SCOPED_TRACE(what + " at " + size);
            Do(std::string("resize ") + size + "\nwait 0.2");
            const std::vector<Drawn> backdrops = velo::Backdrops();
            EXPECT_FALSE(backdrops.empty());
            EXPECT_THAT(Short(backdrops), testing::IsEmpty());
        }
    }
};

TEST_F(Backdrops, ThePauseScreensDimAndItsSettingsFillTheWindow) {
    Do("key press Escape\nuntil targets has \"Settings Button\" 2");
    ExpectEachFillsTheWindow("paused");
    Do("tap object \"Settings Button\"\nuntil text \"Turn sensitivity\" 2\nwait 1");
    ExpectEachFillsTheWindow("settings");
}

TEST_F(Backdrops, ASwipeAndAFadeToBlackFillTheWindowOnTheirWay) {
    for (const char* size : {"600x900", "1280x1024", "2560x1080"}) {
        SCOPED_TRACE(size);
        Do(std::string("resize ") + size + "\nwait 0.2");
        Swiper::i()->SwipeToBlack();
        RunFor(0.1f);
        EXPECT_FALSE(velo::Backdrops().empty());
        EXPECT_THAT(Short(velo::Backdrops()), testing::IsEmpty());
        Fader::i()->Hide();
        Fader::i()->FadeToBlack(1);
        RunFor(0.5f);
        EXPECT_FALSE(velo::Backdrops().empty());
        EXPECT_THAT(Short(velo::Backdrops()), testing::IsEmpty());
        Fader::i()->Hide();
        RunFor(1);
    }
}

}  // namespace
}  // namespace velo
