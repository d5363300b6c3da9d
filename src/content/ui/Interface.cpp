/*
 * Sets up what a screen's interface rests on: the camera for 3D buttons, the colliders that block
 * input, the dialog manager, the curtains for transitions and the main canvas. `AddInterface` does
 * this once for a scene and returns the safe area panel, under which the screen puts its own
 * content. The other functions add single pieces, such as the back button, and `AddFlatRoot` is
 * the base for 3D parts.
 */
#include "content/ui/Interface.h"

#include "content/style/Widgets.h"
#include "content/ui/Buttons.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/PhysicsManager.h"
#include "game/ui/BackButton.h"
#include "game/ui/DialogManager.h"
#include "game/ui/Fader.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/RunCanvas.h"
#include "game/ui/SafeAreaPanel.h"
#include "game/ui/Swiper.h"
#include "game/ui/UICamera.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

using namespace style;

void AddInterfaceCamera(Scene& scene) {
    Object& object = AddFlatRoot(scene, kInterfaceCameraName, {0, 0, -10});
    object.SetTag("UICamera");
    auto& camera = object.Add<Camera>();
    camera.orthographic = true;
    // Half the height of the view, so the screen is 2 units high at any resolution. From z = -10
    // the clip planes take in depths from -9 to 9.
    camera.orthographicSize = 1;
    camera.nearClip = 1;
    camera.farClip = 19;
    camera.cullingMask = MaskOf(PhysicsManager::CVNUI);
    // Keeps the picture already drawn and clears only depth, so that the interface lands on top of
    // the world.
    camera.clearMode = ClearMode::DepthOnly;
    camera.order = 10;
    camera.atmosphere = false;
    object.Add<UICamera>();
}

void AddInputBlocker(Scene& scene) {
    Object& root = AddFlatRoot(scene, "Input Blocker", {0, 0, kButtonBlockerDepth});
    // The view is 2 high, so 20 by 4 covers it even on a very wide screen.
    constexpr Vec3 kAnyScreen{20, 4, 0.1f};
    auto& blocker = root.Add<InputBlocker>();
    blocker.dialogBlocker = root.Add<BoxCollider>(kAnyScreen);
    blocker.dialogBlocker->SetEnabled(false);
    root.AddChild("Everything", {0, 0, kDialogDepth}).Add<BoxCollider>(kAnyScreen);
    // Both blockers start off, each in its own way: the first collider is disabled, the second
    // sits on an inactive child. The child has to be added before this call.
    root.SetChildrenActive(false);
}

/// The panel is as large as the screen, and goes from just off its right edge to just off its left.
void AddSwiper(Object& canvas) {
    // Anchors count in screens: 1 spans from 1 to 2, just off the right edge, and -1 spans from -1
    // to 0, just off the left.
    const auto beside = [](float screens) { return Place{{screens, 0}, {screens + 1, 1}, anchor::kCenter}; };
    Object& root = AddRect(canvas, "Swiper");
    auto& swiper = root.Add<Swiper>();
    swiper.blackImg = AddImage(root, "Black", beside(1), {}, kBlack);
    swiper.blackImg->backdrop = true;
    swiper.blackTransform = swiper.blackImg->Frame();
    swiper.endTransform = RectTransform::Of(AddRect(root, "End", beside(-1)));
}

}  // namespace

Object& AddInterface(Scene& scene) {
    AddInterfaceCamera(scene);
    AddInputBlocker(scene);
    // Reaches full travel at 0.55, dips to 0.975 at 0.75 and settles at 1, which gives a slight
    // bounce.
    scene.AddWith<DialogManager>("Dialog Manager").slideInCurve = {{0, 0, 3.f}, {0.55f, 1}, {0.75f, 0.975f}, {1, 1}};

    // The curtains have their own canvas, so that their order does not depend on the main one.
    Object& curtains = AddCanvas(scene, "Curtains", kCurtainCanvasOrder);
    AddSwiper(curtains);
    CanvasImage& black = AddBackdrop(curtains, "Fader", {}, kBlack);
    black.Owner().Add<Fader>().fadeImg = black;

    Object& canvas = AddCanvas(scene, "+UI Canvas", kMainCanvasOrder);
    canvas.SetTag("UICanvasCamera");
    canvas.Add<CanvasGroup>();
    Object& panel = AddRect(canvas, "Safe Area Panel");
    panel.Add<SafeAreaPanel>();
    return panel;
}

Object& AddRunCanvas(Scene& scene, std::string name, int sortOrder) {
    Object& canvas = AddCanvas(scene, std::move(name), sortOrder);
    canvas.Add<RunCanvas>();
    return canvas;
}

Object& AddFlatRoot(Scene& scene, std::string name, Vec3 position) {
    Object& root = scene.Add(std::move(name), position);
    // The interface camera draws this layer alone; an object on another layer would not show in
    // it.
    root.SetLayer(PhysicsManager::CVNUI);
    return root;
}

void AddBackButton(Scene& scene) {
    Object& root = AddFlatRoot(scene, "Back");
    root.Add<BackButton>();
    UIButton& button = AddUIButton(root, "Back Button", {}, {.icon = "icons/back"}, &root, "BackButtonPressed");
    // Clears the click that `AddUIButton` has just set, so this must come after it.
    button.buttonCrumb = {};
    button.showOnEnable = true;
    PinToCorner(button.Owner(), anchor::kTopLeft, {70, 56});
}

// Several events share a clip, so changing one file name here changes the sound of all that are
// chained to it.
void SetUpInterfaceSounds(UIManager& manager) {
    const auto sound = [](const std::string& name) { return AudioClip::Named("ui/" + name); };
    manager.clickClip = manager.altButtonClip = sound("click");
    manager.altClickClip = manager.pinShowClip = sound("tick");
    manager.mainButtonClip = sound("main-button");
    manager.dialogShowClip = manager.popupShowClip = manager.storeShowClip = sound("dialog-in");
    manager.dialogCancelClip = manager.popupHideClip = manager.backClip = sound("dialog-out");
    manager.toggleOnClip = sound("toggle-on");
    manager.toggleOffClip = sound("toggle-off");
    manager.swipeClip = manager.swipeAltClip = manager.titleWidgetsShowClip = manager.pinHideClip = sound("swipe");
    manager.gasCapsClickClip = manager.currencyFlyClip = manager.totalScoreClip = sound("coin");
    manager.pinCompletedClip = manager.redeemMysteryBoxClip = manager.trophyShineClip = sound("reward");
    manager.unlockCrumb = {sound("reward")};
    manager.buyCrumb = {sound("coin")};
}

}  // namespace velo
