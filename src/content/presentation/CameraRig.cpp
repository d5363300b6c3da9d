/*
 * Assembles the main camera and what acts on it, then the views it can show. The camera comes
 * first, because the masks, the input blocker and the overlays are all set up around it. Effects
 * sit on the rig, while the views hang under a separate object, one child for each view. The
 * caller gets the camera and that object back, to add to them.
 */
#include "content/presentation/CameraRig.h"

#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/CameraAnimations.h"
#include "game/presentation/CameraEffects.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraViewMasks.h"
#include "game/presentation/ClearView.h"
#include "game/presentation/CrashViews.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/RidingViews.h"
#include "game/presentation/ScriptedViews.h"
#include "game/presentation/SeeThroughTraffic.h"
#include "game/presentation/StoreOrbitCamera.h"
#include "game/presentation/Vignette.h"
#include "game/presentation/VirtualCamera.h"
#include "game/presentation/WatchingViews.h"
#include "game/presentation/WhiteOverlay.h"

namespace velo {
namespace {

using Layer = PhysicsManager;

// Together with the next value this sets the order in depth. The overlays must lie beyond the near
// plane or they are clipped, and close to it so that little of the scene can come in front of
// them. Whoever raises one has to check the other.
constexpr float kNearClip = 0.1f;
constexpr float kOverlayDistance = 0.11f;

/// The shake and the sway each turn an object of their own, under the rig.
Camera& AddMainCamera(Object& rig) {
    Object& shake = rig.AddChild("Camera Shake");
    shake.Add<CameraShake>();
    // The eye is a child of the shaken object, so the shake and the sway add up in the picture
    // without sharing a transform.
    Object& eye = shake.AddChild("Main Camera");
    eye.SetTag("MainCamera");
    eye.Add<CameraSway>();
    eye.Add<AudioListener>();
    eye.Add<CameraBrain>().blendTime = 0.35f;
    auto& camera = eye.Add<Camera>();
    camera.nearClip = kNearClip;
    camera.farClip = 5000;
    return camera;
}

void AddMasks(Object& rig, Camera& camera) {
    auto& masks = rig.Add<CameraViewMasks>();
    masks.mainCamera = camera;
    // All but the layers of the interface and the map. `TransparentFX` stays in this mask and is
    // named in the two below, because the vignettes and the flash are on that layer; a mask
    // without it would lose them.
    masks.defaultMask = masks.titleMask = ~MaskOf(Layer::UI, Layer::CVNUI, Layer::WorldMap, Layer::MapCharacter);
    masks.worldMapMask = MaskOf(Layer::TransparentFX, Layer::WorldMap, Layer::MapCharacter);
    masks.storePhotoModeMask = MaskOf(Layer::TransparentFX, Layer::Motorcycle, Layer::MotorcycleMovement);
    // The camera starts out in the state that `defaultMask` describes.
    camera.cullingMask = masks.defaultMask;
}

// A thin wall before the eye, off until it is needed. Its near face is 0.275 away and it reaches 2
// to each side, about 82 degrees off the axis, so it covers the whole picture at ordinary fields
// of view.
Collider& AddInputBlocker(Camera& camera) {
    auto& blocker = camera.Owner().AddChild("Input Blocker", {0, 0, 0.3f}).Add<BoxCollider>(Vec3{4, 4, 0.05f});
    blocker.SetEnabled(false);
    return blocker;
}

/// They are a part of the main camera's picture, and so lie under all of the interface.
void AddOverlays(Scene& scene, Camera& camera) {
    Object& overlays = style::AddCanvas(scene, "Overlays");
    overlays.SetLayer(Layer::TransparentFX);
    overlays.Get<Canvas>()->camera = camera;
    // Puts the canvas just past the near plane: 0.11 against 0.1.
    overlays.Get<Canvas>()->planeDistance = kOverlayDistance;
    style::AddBackdrop(overlays, "Vignette", "overlays/vignette").Owner().Add<Vignette>();
    style::AddBackdrop(overlays, "Brake Vignette", "overlays/brake-vignette").Owner().Add<BrakeVignette>();

    MeshRenderer& flash = style::AddQuad(camera.Owner(), "White Overlay", {0, 0, kOverlayDistance}, {2, 2}, "");
    flash.Owner().SetLayer(Layer::TransparentFX);
    // The flash is at the same distance as the canvas of the vignettes, so depth cannot decide
    // between them and the sorting order has to.
    flash.sortingOrder = 1;
    // Only the renderer is off; the object stays active with its `WhiteOverlay`.
    flash.SetEnabled(false);
    flash.Owner().Add<WhiteOverlay>().quad = flash;
}

// Each view gets an object of its own, named after its type, so that a caller can place or turn
// one view through its owner without moving the others.
template <class View>
View& AddView(Object& views) {
    return views.AddChild(TypeName(typeid(View))).Add<View>();
}

void AddRidingViews(Object& views) {
    AddView<FirstPersonCamera>(views);
    AddView<ThirdPersonCamera>(views).cameraOffset = {0, 0.3f, -2};
    AddView<BirdsEyeCamera>(views).cameraOffset = {0, 0.3f, 0};
}

void AddCutSceneViews(Object& views) {
    AddView<IntroAnimatedCamera>(views);
    AddView<IntroAnimatedFullCamera>(views);
    AddView<IntroAnimatedVSCamera>(views);
    AddView<RagdollCamera>(views);
    AddView<EndVSCamera>(views);
    AddView<EndPlayerChallengeCamera>(views);
    AddView<TitleMainCamera>(views);
    AddView<StoreOrbitCamera>(views);
}

/// Only `CameraView::DebugShow` selects these.
void AddSpareViews(Object& views) {
    auto& far = AddView<BirdsEyeFarCamera>(views);
    far.cameraOffset = {0, 9, -6};
    far.Owner().SetLocalEuler({22, 0, 0});
    AddView<ShoulderCamera>(views).cameraOffset = {0.9f, -0.3f, 1};
    AddView<FrontTireCamera>(views);
    AddView<RoadsideCamera>(views).cameraOffset = {13, 5, 0};
    AddView<RagdollReverseCamera>(views);
    AddView<OrbitCamera>(views);
    auto& lookAt = AddView<LookAtCamera>(views);
    lookAt.offset = kUp;
    lookAt.Owner().SetLocalPosition({8, 6, 200});
}

}  // namespace

CameraRig AddCameraRig(Scene& scene) {
    Object& rig = scene.Add("Game Camera", {0, 3, 72});
    Camera& camera = AddMainCamera(rig);
    auto& gameCamera = rig.Add<GameCamera>();
    gameCamera.mainCamera = camera;
    gameCamera.inputBlocker = AddInputBlocker(camera);
    rig.Add<CameraAnimations>();
    rig.Add<CameraEffects>();
    rig.Add<CameraManager>();
    rig.Add<SeeThroughTraffic>();
    rig.Add<ClearView>();
    AddMasks(rig, camera);
    AddOverlays(scene, camera);

    // Starts at the rig's position but is no child of it, so the views are not carried along when
    // the rig moves.
    Object& views = scene.Add("Camera Views", rig.Position());
    AddRidingViews(views);
    AddCutSceneViews(views);
    AddSpareViews(views);
    // Both members are references to objects of the scene, so the result must not be kept longer
    // than the scene.
    return {camera, views};
}

}  // namespace velo
