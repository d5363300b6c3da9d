#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "engine/render/Screen.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenReader.h"
#include "game/map/MapView.h"
#include "game/map/WorldMapUI.h"
#include "game/presentation/GameCamera.h"
#include "support/GameFixture.h"
#include "support/MapCamera.h"

namespace velo {
namespace {

/// The texts that a player reads over one another: pairs of visible texts, each drawn at above 0.3 of its opacity,
/// whose boxes on the screen overlap by more than a quarter of the smaller box.
std::vector<std::string> TextsOverTexts() {
    std::map<const Object*, float> opacity;
    for (const auto& [graphic, state] : CanvasSystem::Current().Graphics()) {
        if (const auto* label = dynamic_cast<const Label*>(graphic))
            opacity[&label->Owner()] = label->color.a * state.tint.a;
    }
    struct Seen {
        std::string text;
        Rect area;
    };
    std::vector<Seen> seen;
    for (const VisibleText& text : VisibleTexts()) {
        const TextMesh* mesh = text.object->Get<TextMesh>().Get();
        const float alpha = opacity.contains(text.object) ? opacity[text.object] : mesh ? mesh->TextColor().a : 1;
        if (alpha > 0.3f) seen.push_back({text.text, text.area});
    }
    std::vector<std::string> overlaps;
    for (size_t a = 0; a < seen.size(); ++a) {
        for (size_t b = a + 1; b < seen.size(); ++b) {
            const Vec2 low = glm::max(seen[a].area.Min(), seen[b].area.Min());
            const Vec2 high = glm::min(seen[a].area.Max(), seen[b].area.Max());
            const Vec2 shared = glm::max(high - low, Vec2{});
            const float smaller =
                std::min(seen[a].area.size.x * seen[a].area.size.y, seen[b].area.size.x * seen[b].area.size.y);
            if (shared.x * shared.y > smaller / 4) overlaps.push_back(seen[a].text + " over " + seen[b].text);
        }
    }
    return overlaps;
}

class MapTextsTest : public GameFixture {
protected:
    /// Moves the camera over a grid of places within those corners, as near as the map's edges let it, and reports the
    /// texts read over one another at each.
    void Sweep(const std::string& what, Vec3 from, Vec3 to, const std::function<void()>& before = {}) {
        MapView& view = *MapView::i();
        Object& rig = GameCamera::i()->CameraTransform();
        constexpr int kSteps = 32;
        for (int x = 0; x <= kSteps; ++x) {
            for (int z = 0; z <= kSteps; ++z) {
                const Vec3 at = glm::mix(from, to, Vec3{x, 0, z} / static_cast<float>(kSteps));
                view.MoveBy(at - rig.Position(), true);
                if (before) before();
                Do("wait 0.05");
                for (const std::string& overlap : TextsOverTexts())
                    ADD_FAILURE() << fmt::format("{} at {}x{}, {}, the camera at ({:.1f}, {:.1f})", overlap,
                                                 Screen::Size().x, Screen::Size().y, what, at.x, at.z);
            }
        }
    }
};

TEST_F(MapTextsTest, NoTextIsReadOverAnotherWhereverTheMapIsPanned) {
    for (const char* size : {"960x720", "1280x720", "2560x1080", "600x900"}) {
        options.game.size = ParseSize(size);
        Start();
        // The onboarding's map, with its banner over the foot of the screen.
        Do("until text \"CLICK OR TAP\"\ntap 0.5 0.2\nuntil targets has NewGame 15\ntap object NewGame\n"
           "until mapPins has \"Challenge Path 19\" 5\nwait 4");
        const Vec3 far{1e4f, 0, 1e4f};
        const auto rig = [] { return GameCamera::i()->CameraTransform().Position(); };
        Sweep("with the onboarding's banner", MapView::i()->ClampPos(rig() - far), MapView::i()->ClampPos(rig() + far));
        Start("Title");
        Do("skip-onboarding\nuntil targets has NewGame 15\ntap object NewGame\nuntil mapPins has \"Arcade\" 5\nwait 3");
        Sweep("all over the map", MapView::i()->ClampPos(rig() - far), MapView::i()->ClampPos(rig() + far));
        // Around a pin whose popup is open, which stands over the pins around it.
        ASSERT_TRUE(PutPinPointAt("World Map Pin (Arcade)", {0.5f, 0.3f}));
        Do("wait 0.2");
        const Vec3 middle = rig(), reach{20, 0, 12};
        Sweep("beside an open popup", middle - reach, middle + reach, [this] {
            const drive::Value targets = drive::Field(*driver, "targets");
            const bool seen = std::ranges::count(targets, drive::Value("World Map Pin (Arcade)")) > 0;
            if (seen && !WorldMapUI::i()->ActiveMapPin()) Do("tap object \"World Map Pin (Arcade)\"");
        });
    }
}
}  // namespace
}  // namespace velo
