/*
 * Prepares the taking of pictures. The `ScreenshotManager` is given the scene's camera for the
 * photo and a second camera that sees nothing but a caption with the score and the best score. For
 * a run there are also a `CameraViewTaker` and a button that calls `EndGameCamera`.
 */
#include "content/presentation/Photography.h"

#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/CameraViewTaker.h"
#include "game/presentation/EndGameCamera.h"
#include "game/services/ScreenshotManager.h"
#include "game/services/ScreenshotOverlayUI.h"

namespace velo {
namespace {

using namespace style;

// Adds a fixed title with its number below, and returns only the number, the part that the overlay
// has to update.
TextMesh& AddFigure(Object& caption, const std::string& title, float x, Color color) {
    AddText3D(caption, title + " Title", {x, -0.62f, 1}, title, HeadingText(0.1f));
    return AddText3D(caption, title, {x, -0.8f, 1}, "0", NumberText(0.22f), color);
}

/// It stands far under the road, where no other camera of the interface looks.
Camera& AddCaption(Scene& scene) {
    Object& root = scene.Add("Screenshot Camera", {0, -2000, 0});
    root.SetLayer(PhysicsManager::CVNUI);
    auto& camera = root.Add<Camera>();
    // Kept disabled, so it does not draw along with the other cameras; the manager holds it as
    // `uiCamera`.
    camera.SetEnabled(false);
    camera.orthographic = true;
    camera.orthographicSize = 1;
    // Clears depth but not colour, so the caption is drawn over an existing picture instead of
    // wiping it.
    camera.clearMode = ClearMode::DepthOnly;
    camera.cullingMask = MaskOf(PhysicsManager::CVNUI);
    camera.atmosphere = false;

    Object& caption = root.AddChild("Screenshot Overlay");
    auto& overlay = caption.Add<ScreenshotOverlayUI>();
    overlay.scoreText = AddFigure(caption, "SCORE", -0.85f, kGold);
    overlay.highScoreText = AddFigure(caption, "BEST", 0.85f, kWhite);
    return camera;
}

}  // namespace

void AddScreenshots(Scene& scene, Camera& sceneCamera) {
    auto& manager = scene.AddWith<ScreenshotManager>("Screenshot Manager");
    manager.screenshotCameras = {sceneCamera};
    manager.uiCamera = AddCaption(scene);
    // Leaving out `TransparentFX` keeps the vignettes and the white flash, which are on that
    // layer, out of the photos, as well as the floating and menu texts.
    manager.cullingMask =
        ~MaskOf(PhysicsManager::TransparentFX, PhysicsManager::FloatingText, PhysicsManager::MenuText);
    manager.screenshotCrumb = {AudioClip::Named("camera/shutter"), 0.8f};
}

void AddRunPhotographers(Scene& scene) {
    scene.AddWith<CameraViewTaker>("Camera View Taker");
    Object& panel = AddCanvas(scene, "End Game Camera");
    // Held as a `Ref`, which the click handler copies, because the handler runs long after this
    // function has returned.
    const Ref<EndGameCamera> photoMode = panel.Add<EndGameCamera>();
    // In the one corner where a tap does not skip the crash.
    AddIconButton(panel, "Take Picture Button", At(anchor::kBottomRight, {-28, 28}, {130, 100}), "icons/camera",
                  Tone::Accent)
        .clickEvent.Connect([photoMode] { photoMode->TakeScreenshot(); });
}

}  // namespace velo
