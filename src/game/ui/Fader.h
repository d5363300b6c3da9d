#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class CanvasImage;

/// Lays black over everything. Its fades run in real time, and each begins at its own end, whatever was showing.
class Fader : public SingletonScript<Fader> {
public:
    Ref<CanvasImage> fadeImg;

    /// 0..1.
    float BlackOverlay() const { return blackOverlay_; }
    bool IsVisible() const;

    // Each of these stops a running fade.
    void Set(float v);
    void Show() { Set(1); }
    void Hide() { Set(0); }
    RoutineHandle FadeToBlack(float length) { return Fade(0, 1, length); }
    RoutineHandle FadeFromBlack(float length) { return Fade(1, 0, length); }

private:
    /// Before those that black their scene out as it is created.
    int Order() const override { return -100; }
    void OnCreate() override { Darken(blackOverlay_); }

    void Darken(float level);
    RoutineHandle Fade(float from, float to, float length);
    Routine FadeHelper(float from, float to, float length);

    float blackOverlay_ = 0;
};

}  // namespace velo
