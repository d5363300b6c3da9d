#pragma once

#include "game/frame/Script.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

/// The end screen's photo, which grows to fill the screen when it is tapped and shrinks when it is tapped again. While
/// it is large, the buttons "Save Photo Button" and "Escape Button" of its row show.
class ScreenshotButton : public Script {
public:
    Ref<Object> enlargeTransform;  ///< Where it goes.
    float enlargeScale = 6;
    AudioCrumb viewCrumb;

    /// Finds the two buttons, and hides them.
    void Show();
    void ScreenshotPressed();

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;

    void ShowButtons(bool on);

    Routine MoveHelper();
    /// 0 at rest, and 1 when enlarged.
    void Place(float amount);

    Vec3 startPosition_, startScale_;
    Quat startRotation_;
    Ref<Object> savePhotoButton_, escapeButton_;
    RoutineHandle move_;
    bool enlarged_ = false;
};

}  // namespace velo
