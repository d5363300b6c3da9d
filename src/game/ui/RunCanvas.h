#pragma once

#include "game/frame/Script.h"

namespace velo {

class Canvas;

/// Marks a canvas as a part of the run, as the HUD, the tutorial's lessons and the labels of a match are: it is not
/// drawn, and takes no tap, while a screen that stops the run is up (the pause screen, its settings, a dialog), all of
/// which lie over the run and would otherwise lie under such a canvas.
class RunCanvas : public Script {
public:
    /// Whether a screen that the run waits behind is up.
    static bool ModalScreenUp();

private:
    void OnCreate() override;
    /// After the handlers and routines that open and close those screens, before the frame is drawn.
    void OnLateFrame() override;

    Ref<Canvas> canvas_;
};

}  // namespace velo
