#pragma once

#include <string>
#include <vector>

#include "game/frame/Script.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class Player;
class RateUsDialog;

/// Spins the model that it is on with one finger: a flick sets it turning, and the turn dies away.
class ExampleScene_ModelSpin : public Script {
public:
    float rotationRate = 0.2f;                     ///< Degrees for each pixel that the finger moves.
    float rotationDampening = 0.95f;               ///< Kept of the spin from one frame to the next.
    float rotationSpeedX = 0, rotationSpeedY = 0;  ///< Degrees a frame.
    bool touchSpinActive = false;

private:
    void OnFrame() override;
    bool PointerOnModel() const;

    Vec2 lastTouchPos_{};
    int staticTouchCount_ = 0;
};

/// Stands in a scene to be looked at in the editor, and never shows in play.
class PrefabTester : public Script {
    void OnCreate() override { Owner().SetActive(false); }
    void OnEnable() override { Owner().SetActive(false); }
};

/// Opens the rate-us dialog that stands in its scene, as soon as the scene plays.
class Workshop : public Script {
public:
    Ref<RateUsDialog> dialog;

private:
    void OnStart() override;
};

// Tools that act only in an editor. In play they do nothing, and only mark what they stand on.
class MouseOrbit : public SingletonScript<MouseOrbit> {};
class BikeWorkshop : public Script {
public:
    Ref<Player> player;
};
class CameraEditorControls : public Script {};
class DragTransform : public Script {};

/// Makes up players' names.
class PlayerNameGenerator : public Script {
public:
    std::vector<std::string> preNames, postNames;  ///< Neither may be empty.

    /// Writes one to the log, and gives it.
    std::string GenerateName() const;
};

}  // namespace velo
