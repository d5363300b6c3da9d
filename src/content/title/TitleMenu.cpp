#include "content/title/TitleMenu.h"

#include "content/store/Store.h"
#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "content/title/TitleCorners.h"
#include "content/ui/Interface.h"
#include "engine/physics/Collider.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraUtilities.h"
#include "game/screens/MenuText.h"
#include "game/screens/TitleManager.h"
#include "game/screens/TitleWidgets.h"

namespace velo {
namespace {

using namespace style;

constexpr float kMenuDistance = 1.6f;  ///< From the camera: nearer than the rider ever drifts.
constexpr int kFaceOrder = 2;          ///< Over the weather.

struct Item {
    const char* name;
    ButtonType action;
    std::string_view caption, icon;
    bool foremost = false;  ///< Larger, and in the accent colour.
};

constexpr Item kMainMenu[] = {
    {"NewGame", ButtonType::NewGame, "RIDE!", "icons/play", true},
    // The versus pin's own picture, which the map then brings into view.
    {"Multiplayer", ButtonType::Multiplayer, "VERSUS", "icons/friends"},
    {"Store", ButtonType::Store, "STORE", "icons/store"},
    {"LocalScores", ButtonType::LocalScores, "SCORES", "icons/trophy"},
    {"Quit", ButtonType::Quit, "QUIT", "icons/close"},
};

Vec2 SizeOf(const Item& item) { return item.foremost ? Vec2{320, 96} : Vec2{280, 58}; }

constexpr float kMenuYaw = -7;  ///< Degrees: the right-hand ends of the items lean away from the camera.
constexpr float kGap = 10;      ///< Between two items, in canvas units before fitting.
/// Canvas units, at 4:3 or wider, that the menu keeps from the gas caps and the corner buttons, beyond the camera's
/// sway: 4 pixels and more on a window 600 wide.
constexpr float kClear = 8;

/// The camera's distance to the screen, in canvas units: the screen is 720 high whatever its shape.
const float kFocal = 360 / std::tan(glm::radians(CameraUtilities::defaultFOV / 2));

/// Where an item stands in the menu, in canvas units from the screen's middle, before the menu turns.
struct Placed {
    Vec2 middle, size;
};

/// The five items hung from `top`, at `scale` of their size and gaps. The left edges follow the slant of the letters.
std::vector<Placed> Layout(float top, float scale) {
    std::vector<Placed> placed;
    for (const Item& item : kMainMenu) {
        const Vec2 size = SizeOf(item) * scale;
        const float left = -412 + top * 0.07f;
        placed.push_back({{left + size.x / 2, top - size.y / 2}, size});
        top -= size.y + kGap * scale;
    }
    return placed;
}

/// How high on the screen a point of the menu comes, in canvas units from the middle, when the camera that it stands
/// before has swayed by `pitch` and `yaw` degrees.
float SeenHeight(Vec2 point, float pitch, float yaw) {
    const float turn = glm::radians(kMenuYaw);
    Vec3 seen{point.x * std::cos(turn), point.y, kFocal - point.x * std::sin(turn)};
    seen = glm::inverse(AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight)) * seen;
    return seen.y * kFocal / seen.z;
}

/// The highest and the lowest that any corner of the items comes on the screen as the camera sways.
std::pair<float, float> SeenSpan(const std::vector<Placed>& placed) {
    const float sway = CameraSway{}.maxAngleOffset;
    float high = -1e9f, low = 1e9f;
    for (const Placed& item : placed) {
        for (const Vec2& corner : anchor::kCorners) {
            const Vec2 point = item.middle + (corner - 0.5f) * item.size;
            for (const float pitch : {-sway, sway}) {
                for (const float yaw : {-sway, sway}) {
                    high = std::max(high, SeenHeight(point, pitch, yaw));
                    low = std::min(low, SeenHeight(point, pitch, yaw));
                }
            }
        }
    }
    return {high, low};
}

/// Fits the five items between the gas caps and the corner buttons, at the largest size at which none of them comes
/// near either while the camera sways.
std::vector<Placed> FittedLayout() {
    const float highest = 360 - kGasCapsBadgeBottom - kClear, lowest = kCornerButtonsTop - 360 + kClear;
    // The highest top at which the first item stays under the badge, found by halving.
    const auto hung = [highest, lowest](float scale) {
        float low = lowest, high = 360;
        for (int step = 0; step < 30; ++step) {
            const float top = (low + high) / 2;
            (SeenSpan(Layout(top, scale)).first > highest ? high : low) = top;
        }
        return Layout(low, scale);
    };
    const auto fits = [&hung, lowest](float scale) { return SeenSpan(hung(scale)).second >= lowest; };
    float small = 0.5f, large = 1;
    if (fits(large)) return hung(large);
    for (int step = 0; step < 30; ++step) {
        const float scale = (small + large) / 2;
        (fits(scale) ? small : large) = scale;
    }
    return hung(small);
}

MenuText& AddItem(Object& menu, const Item& item, const Placed& placed) {
    const Vec2 size = placed.size * kFlatUnit, middle = placed.middle;
    const char* face = item.foremost ? "ui/button-accent" : "ui/button-secondary";
    MeshRenderer& plate = AddQuad(menu, item.name, {middle * kFlatUnit, 0}, size, face);
    plate.sortingOrder = kFaceOrder;
    Object& root = plate.Owner();
    const float lift = 3 * kFlatUnit;
    AddQuad(root, "Icon", {size.y * 0.68f - size.x / 2, lift, -0.01f}, Vec2{size.y * 0.52f}, item.icon).sortingOrder =
        kFaceOrder + 1;
    AddText3D(root, "Text", {size.y * 0.3f, lift, -0.01f}, item.caption, HeadingText(size.y * 0.58f)).sortingOrder =
        kFaceOrder + 1;
    root.Add<BoxCollider>(Vec3{size, 0.02f});
    auto& text = root.Add<MenuText>();
    text.buttonType = item.action;
    return text;
}

}  // namespace

void AddTitleMenu(TitleManager& title, Object& panel) {
    title.logo = AddIcon(panel, "Logo", At(anchor::kTop, {0, -28}, {700, 146}), "logo").Owner();

    // At this scale the menu is laid out like the rest of the 3D interface, with the screen two units high.
    Object& menu = title.mainTransform->AddChild("Main Menu", {0, 0, kMenuDistance});
    menu.SetLayer(PhysicsManager::MenuText);
    menu.SetLocalScale(kMenuDistance * std::tan(glm::radians(CameraUtilities::defaultFOV / 2)));
    menu.SetLocalEuler({0, kMenuYaw, 0});

    // The same at every opening of the title, and some thousands of projections: found once.
    static const std::vector<Placed> placed = FittedLayout();
    for (size_t index = 0; index < placed.size(); ++index)
        title.mainMenuButtons.emplace_back(AddItem(menu, kMainMenu[index], placed[index]));
}

Object& AddTitleWidgets(Scene& scene) {
    Object& root = AddFlatRoot(scene, "Title Widgets");
    Object& canvas = MakeCanvas(root.AddChild("Widget Canvas"), kHudCanvasOrder);
    Object& bar = AddRect(canvas, "Widget Bar", Across(0, 0, 60));
    Object& plate = AddPlate(bar, "Tagline", At(anchor::kCenter, {0, 18}, {340, 44}));
    AddLabel(plate, "Text", Filling({24, 4}), "RIDE CLOSE. SCORE BIG.", NumberText(24));
    root.Add<TitleWidgets>().rectTrans = RectTransform::Of(bar);
    return root;
}

}  // namespace velo
