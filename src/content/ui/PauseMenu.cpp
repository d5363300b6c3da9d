/*
 * Lays out the pause screen in front of the interface camera: a dimming canvas, a panel with its
 * title and a column of four buttons. `PauseScreen` on the root keeps the dim and the buttons,
 * while a press goes as a message to the game manager. `AddInterface` must have run first, since
 * the dim finds its camera by name.
 */
#include "content/ui/PauseMenu.h"

#include "content/ui/Buttons.h"
#include "content/ui/Interface.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/frame/PauseScreen.h"

namespace velo {

using namespace style;

namespace {

/// A part of the interface camera's picture, behind the panel, so that it dims the world and the run but not the
/// panel, and as large as the window.
Canvas& AddDim(Scene& scene, Object& root) {
    constexpr float kBehindPanel = 0.4f;
    Canvas& canvas = *MakeCanvas(root.AddChild("Scrim")).Get<Canvas>();
    if (const Object* eye = scene.Find(kInterfaceCameraName)) {
        canvas.camera = eye->Get<Camera>();
        // The distance runs from the eye, not from the origin: with the root at z = 0 and an eye
        // at z = -10 it is 0.4 + 10 = 10.4, just beyond the panel's 10.2.
        canvas.planeDistance = root.Position().z + kBehindPanel - eye->Position().z;
    }
    AddBackdrop(canvas.Owner(), "Dim", {}, kInk.WithAlpha(0.55f));
    return canvas;
}

}  // namespace

void AddPauseMenu(Scene& scene, Object& gameManager) {
    Object& root = AddFlatRoot(scene, "Pause Screen");
    auto& screen = root.Add<PauseScreen>();
    screen.scrim = AddDim(scene, root);
    AddQuad(root, "Panel", {0, 0, 0.2f}, Vec2{480, 560} * kFlatUnit, "ui/panel");
    AddText3D(root, "Title", {0, 212 * kFlatUnit, 0}, "PAUSED", HeadingText(68 * kFlatUnit));
    AddQuad(root, "Rule", {0, 164 * kFlatUnit, 0}, Vec2{120, 4} * kFlatUnit, {}, kAccent);

    const auto add = [&](const std::string& name, ButtonLook look, const char* message) {
        // The count before this button is added sets its row: 96, 2, -92, -186. Rows 94 apart and
        // 82 high leave gaps of 12.
        const float y = 96 - 94 * static_cast<float>(screen.buttons.size());
        look.size = {360, 82};
        screen.buttons.push_back(AddUIButton(root, name + " Button", {0, y}, look, &gameManager, message));
    };
    add("Resume", {"RESUME", "icons/play", Tone::Accent}, "ResumeButtonPressed");
    add("Restart", {"RESTART", "icons/retry"}, "RestartButtonPressed");
    add("Settings", {"SETTINGS", "icons/settings"}, "SettingsPressed");
    add("Menu", {"MENU", "icons/home"}, "MenuButtonPressed");
    // Index 1 is Restart only because it is added second; a button put in before it must move this
    // index too.
    screen.restartButtonRenderer = screen.buttons[1]->GetComponent<Renderer>();
}

}  // namespace velo
