#include "content/ui/Hud.h"

#include "content/ui/Buttons.h"
#include "content/ui/Interface.h"
#include "content/ui/ScorePanel.h"
#include "content/ui/Speedometer.h"
#include "game/rider/TouchControlsUI.h"
#include "game/screens/BottomTextUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/RunButton.h"

namespace velo {
namespace {

using namespace style;

/// In the top-right corner, `inset` from the right edge.
template <class T>
Object& AddRunButton(Object& root, std::string name, const char* icon, float inset, GameUI& hud, const char* message) {
    T& button = AddUIButton<T>(root, std::move(name), {}, {.icon = icon, .size = {88, 68}}, &hud.Owner(), message);
    // The HUD plays the click itself.
    button.buttonCrumb = {};
    PinToCorner(button.Owner(), anchor::kTopRight, {inset, 52});
    return button.Owner();
}

void AddToast(Object& canvas) {
    Object& root = AddRect(canvas, "Toast", At(anchor::kBottom, {0, 14}, {440, 52}));
    auto& toast = root.Add<BottomTextUI>();
    toast.backgroundImage = AddImage(root, "Band", Filling(), "hud/band");
    toast.text = AddLabel(root, "Text", Filling({24, 0}), {}, HeadingText(36));
    toast.originalColor = kGold;
    toast.moveVel = {0, 4, 0};
}

TouchControlsUI& AddControlsHint(Object& canvas) {
    Object& root = AddRect(canvas, "Touch Controls");
    const auto add = [&root](Vec2 where, const char* icon, const char* action, const char* keys) {
        Object& card = AddImage(root, action, Around(where, {}, {200, 170}), "ui/card", kScrim).Owner();
        AddIcon(card, "Icon", At(anchor::kTop, {0, -12}, {64, 64}), icon);
        AddLabel(card, "Action", Across(0, 46, 44, 10), action, HeadingText(34));
        AddLabel(card, "Keys", Across(0, 12, 32, 10), keys, BodyText(21), kMuted);
    };
    add({0.13f, 0.2f}, "icons/arrow-left", "LEFT", "Hold here, or A");
    add({0.87f, 0.2f}, "icons/arrow-right", "RIGHT", "Hold here, or D");
    return root.Add<TouchControlsUI>();
}

}  // namespace

void AddHud(Scene& scene) {
    Object& canvas = AddCanvas(scene, "HUD", kHudCanvasOrder);
    auto& hud = canvas.Add<GameUI>();
    hud.scoreUI = AddScorePanel(canvas);
    hud.speedometer = AddSpeedometer(canvas);
    hud.touchControls = AddControlsHint(canvas);
    AddToast(canvas);

    Object& buttons = AddFlatRoot(scene, "HUD Buttons");
    hud.pauseButton = AddRunButton<GameBackButton>(buttons, "Pause Button", "icons/pause", 62, hud, "PauseButtonPressed");
    hud.cameraViewButton =
        AddRunButton<ChangeViewButton>(buttons, "View Button", "icons/camera", 150, hud, "ChangeViewButtonPressed");
}

}  // namespace velo
