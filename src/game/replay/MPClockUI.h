#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class Label;

/// The seconds left of a real-time match, inside the speedometer. It ticks at three, two and one, and turns red.
class MPClockUI : public SingletonScript<MPClockUI> {
public:
    static constexpr int kWarningSeconds = 3;

    Ref<Label> text;
    AudioClipPtr tickClip;
    Color warningColor{1, 0, 0, 1};  ///< From three seconds left.

    void Show();
    void Hide();
    bool Visible() const { return visible_; }

private:
    void OnCreate() override { Hide(); }
    void OnStep() override;

    bool visible_ = false;
    float lastTimeLeft_ = 0;  ///< The whole seconds shown last.
};

}  // namespace velo
