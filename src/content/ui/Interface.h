#pragma once

#include "engine/scene/Scene.h"

namespace velo {

class UIManager;

/// From back to front. Every canvas lies over all that the interface camera draws.
/// The root of the camera that draws the flat interface, which `AddInterface` adds.
inline constexpr const char* kInterfaceCameraName = "UI Camera";
inline constexpr int kHudCanvasOrder = -10, kMainCanvasOrder = 0, kCurtainCanvasOrder = 100;

/// The interface camera sees z from -9 to 9. Screens stand about z = 0. While a dialog is open, only the `UIButton`s
/// nearer than `kButtonBlockerDepth` can be pressed; so a `DialogOld` stands at `kDialogDepth`.
inline constexpr float kButtonBlockerDepth = -3, kDialogDepth = -5;

/// What every scene with a user interface has: the orthographic camera tagged "UICamera", which sees the layer `CVNUI`
/// about the origin; the canvas tagged "UICanvasCamera"; `Fader`, `Swiper`, `InputBlocker` and `DialogManager`.
/// Gives that canvas's "Safe Area Panel", to which the scene's own panels are added. Dialogs open in front of them.
Object& AddInterface(Scene& scene);

/// A canvas of the run, which is not drawn while a screen that stops the run is up (see `RunCanvas`).
Object& AddRunCanvas(Scene& scene, std::string name, int sortOrder = kMainCanvasOrder);

/// An empty root in front of the interface camera, for what content/style/Flat3D.h and Buttons.h make.
Object& AddFlatRoot(Scene& scene, std::string name, Vec3 position = {});

/// The `BackButton` of the menus, in the top-left corner.
void AddBackButton(Scene& scene);

void SetUpInterfaceSounds(UIManager& manager);

}  // namespace velo
