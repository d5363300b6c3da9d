#pragma once

#include "game/frame/SingletonScript.h"
#include "game/presentation/ImageFade.h"

namespace velo {

/// Darkens the edges of the picture: during a boost, and behind the screens that lie over the scene.
class Vignette : public SingletonScript<Vignette> {
public:
    bool useLowQuality = false;  ///< Showing and hiding then do nothing.

    /// Until a fade out has ended.
    bool IsVisible() const { return fade_.Shown(); }
    bool Animating() const { return fade_.Animating(); }

    void Show(float opacity);
    void ShowImmediately(float opacity);
    void Hide(bool immediately);
    /// Clears it whatever the quality, but stops no fade.
    void Reset() { fade_.Set(0); }

private:
    void OnCreate() override { fade_.Attach(*this); }

    ImageFade fade_;
};

/// Warns, from the edges of the picture, that the brakes are about to give out.
class BrakeVignette : public SingletonScript<BrakeVignette> {
public:
    bool Visible() const { return fade_.Shown(); }
    bool Animating() const { return fade_.Animating(); }

    void Show() { fade_.In(1); }
    void Hide(bool immediately) { fade_.Out(immediately); }
    void Reset() { fade_.Set(0); }

private:
    void OnCreate() override { fade_.Attach(*this); }

    ImageFade fade_;
};

}  // namespace velo
