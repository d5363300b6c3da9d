/*
 * Assembles what is on screen during a run. Score, speedometer, control hints and toast go on a
 * canvas, while the pause and view buttons belong to the 3D interface and sit under a separate
 * root. `GameUI` is added first, because the buttons send their messages to its object, and it is
 * given the parts it has to drive. The toast stands apart and is not handed to it.
 */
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

constexpr Vec2 kRunButtonSize{88, 68};

/// In the top-right corner, `place` buttons from the right edge, with a gap between their tap areas that no finger
/// slips across.
template <class T>
Object& AddRunButton(Object& root, std::string name, const char* icon, float place, GameUI& hud, const char* message) {
    T& button =
        AddUIButton<T>(root, std::move(name), {}, {.icon = icon, .size = kRunButtonSize}, &hud.Owner(), message);
    // The HUD plays the click itself.
    button.buttonCrumb = {};
    // Each place moves the button by its width and a gap of 8: place 0 is 62 from the right edge,
    // place 1 is 62 + 96 = 158.
    PinToCorner(button.Owner(), anchor::kTopRight, {62 + (kRunButtonSize.x + 8) * place, 52});
    return button.Owner();
}

void AddToast(Object& canvas) {
    Object& root = AddRect(canvas, "Toast", At(anchor::kBottom, {0, 14}, {380, 52}));
    auto& toast = root.Add<BottomTextUI>();
    // The component gets its band and label here; the text stays empty until there is something to
    // say.
    toast.backgroundImage = AddImage(root, "Band", Filling(), "hud/band");
    toast.text = AddLabel(root, "Text", Filling({24, 0}), {}, HeadingText(36));
    toast.originalColor = kGold;
    toast.moveVel = {0, 4, 0};
}

/// A card in each of the three zones that a touch or the mouse acts in.
TouchControlsUI& AddControlsHint(Object& canvas) {
    Object& root = AddRect(canvas, "Touch Controls");
    const auto addZone = [&root](float from, float to, const char* action, const char* how, Color color) -> Object& {
        // `from` and `to` are fractions of the screen's width. The width of -24 is relative to the
        // zone, so a zone 640 wide gets a card of 616, with 12 free on each side.
        const Place zone{{from, 0}, {to, 0}, anchor::kBottom, {0, 16}, {-24, 176}};
        Object& card = AddImage(root, action, zone, "ui/card", kInk.WithAlpha(0.82f)).Owner();
        AddLabel(card, "Action", Across(0, 48, 48, 10), action, HeadingText(40), color);
        AddLabel(card, "How", Across(0, 14, 32, 10), how, BodyText(22));
        return card;
    };
    const auto addIcon = [](Object& card, float x, const char* icon) {
        AddIcon(card, "Icon", At(anchor::kTop, {x, -14}, {64, 64}), icon);
    };
    Object& steer = addZone(0, 0.5f, "STEER", "Drag a finger or the mouse", kWhite);
    // At 44 either side, icons 64 wide leave a gap of 24 between them.
    addIcon(steer, -44, "icons/arrow-left");
    addIcon(steer, 44, "icons/arrow-right");
    addIcon(addZone(0.5f, 0.75f, "BRAKE", "Hold here, or S", kBad), 0, "icons/arrow-down");
    addIcon(addZone(0.75f, 1, "BOOST", "Hold here, or W", kBoost), 0, "icons/arrow-up");
    // Added last, when the cards it governs already exist.
    return root.Add<TouchControlsUI>();
}

}  // namespace

void AddHud(Scene& scene) {
    Object& canvas = AddRunCanvas(scene, "HUD", kHudCanvasOrder);
    auto& hud = canvas.Add<GameUI>();
    hud.scoreUI = AddScorePanel(canvas);
    hud.speedometer = AddSpeedometer(canvas);
    hud.touchControls = AddControlsHint(canvas);
    AddToast(canvas);

    Object& buttons = AddFlatRoot(scene, "HUD Buttons");
    hud.pauseButton =
        AddRunButton<GameBackButton>(buttons, "Pause Button", "icons/pause", 0, hud, "PauseButtonPressed");
    hud.cameraViewButton =
        AddRunButton<ChangeViewButton>(buttons, "View Button", "icons/camera", 1, hud, "ChangeViewButtonPressed");
}

}  // namespace velo
