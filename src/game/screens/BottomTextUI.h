#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class CanvasImage;
class Label;

/// The line at the foot of the screen that names a close call or a trick, and fades.
class BottomTextUI : public SingletonScript<BottomTextUI> {
public:
    Ref<Label> text;
    Ref<CanvasImage> backgroundImage;
    Color originalColor;
    float fadeStart = 1, fadeLength = 1;  ///< Seconds.
    Vec3 moveVel;                         ///< Canvas units a second.

    void Show(std::string_view message);
    void Hide() { SetShown(false); }

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetShown(bool shown);
    void SetOpacity(float opacity);

    Vec3 startPos_;
    float timer_ = -1;
    bool visible_ = false;
};

}  // namespace velo
