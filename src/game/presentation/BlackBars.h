#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// The letterbox of a cut scene.
class BlackBars : public SingletonScript<BlackBars> {
public:
    /// Each has a renderer, and is built where it stands when shown.
    Ref<Object> topBar, bottomBar;

    /// From the end of a slide in to the start of a slide out.
    bool Visible() const { return visible_; }

    // The slides take `length` seconds.
    void Show(float length) { StartRoutine(ShowHelper(length)); }
    void Hide(float length) { StartRoutine(HideHelper(length)); }
    void ShowImmediately();

private:
    void OnCreate() override;

    Routine ShowHelper(float length);
    Routine HideHelper(float length);
    Routine Slide(float from, float to, float length);
    /// 0 is shown, and 1 is off the screen.
    void Place(float out);
    void SetDrawn(bool drawn);

    Vec3 topBarVisiblePos_, bottomBarVisiblePos_;
    bool visible_ = false;
};

}  // namespace velo
