#include "content/title/TitleMenu.h"

#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "engine/physics/Collider.h"
#include "game/frame/PhysicsManager.h"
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

/// Five of them stand between the gas caps and the corner buttons, at 4:3 too, clear of both while the camera sways.
Vec2 SizeOf(const Item& item) { return item.foremost ? Vec2{320, 96} : Vec2{280, 58}; }

/// `middle` is in canvas units.
MenuText& AddItem(Object& menu, const Item& item, Vec2 middle) {
    const Vec2 size = SizeOf(item) * kFlatUnit;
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
    menu.SetLocalEuler({0, -7, 0});

    constexpr float kGap = 8;
    float top = 104;
    for (const Item& item : kMainMenu) {
        const Vec2 size = SizeOf(item);
        // The left edges follow the slant of the letters.
        const float left = -412 + top * 0.07f;
        title.mainMenuButtons.emplace_back(AddItem(menu, item, {left + size.x / 2, top - size.y / 2}));
        top -= size.y + kGap;
    }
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
