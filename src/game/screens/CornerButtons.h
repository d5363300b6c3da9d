#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/frame/SoleInstance.h"
#include "game/frame/Vectorx.h"
#include "game/ui/UIToggleButton.h"

namespace velo {

/// A small button of the title screen, which bounces in when it is shown.
template <class Self, class Base = UIButton>
class CornerButton : public Base, public SoleInstance<Self> {
public:
    void Show() override {
        StopScaling();
        Base::Show();
        this->StartRoutine("BerpIn", BerpIn(BounceTarget()));
    }

protected:
    static constexpr float kLength = 0.5f;  ///< Seconds.
    static constexpr Vec3 kSpeck{0.01f};

    void OnCreate() override {
        restScale_ = this->Owner().LocalScale();
        Base::OnCreate();
    }

    void StopScaling() {
        this->StopRoutine("BerpIn");
        this->StopRoutine("BerpOut");
    }

    /// The scale that a bounce-in grows to.
    virtual Vec3 BounceTarget() const { return restScale_; }

    /// Shrinks from `start` to a speck and hides, then takes `start` as its size; at once when there is nothing to
    /// see.
    void ShrinkAway(Vec3 start) {
        if (!this->Visible() || !this->Owner().ActiveInHierarchy()) return UIButton::Hide(true);
        StopScaling();
        this->StartRoutine("BerpOut", BerpOut(start));
    }

    Vec3 restScale_ = kOne;

private:
    Routine BerpIn(Vec3 end) {
        for (float timer = 0; timer < kLength; timer += Time::Delta()) {
            this->Owner().SetLocalScale(Vector3x::Berp(kSpeck, end, timer / kLength));
            co_await NextFrame();
        }
        this->Owner().SetLocalScale(end);
    }

    Routine BerpOut(Vec3 start) {
        for (float timer = 0; timer < kLength; timer += Time::Delta()) {
            this->Owner().SetLocalScale(Lerp(start, kSpeck, timer / kLength));
            co_await NextFrame();
        }
        this->Owner().SetLocalScale(start);
        UIButton::Hide(true);
    }
};

class SettingsButtonUI : public CornerButton<SettingsButtonUI> {};
class FacebookButtonUI : public CornerButton<FacebookButtonUI> {};
class HeartButtonUI : public CornerButton<HeartButtonUI> {};

/// Toggled while the music is on, wherever that was switched.
class MuteButtonUI : public CornerButton<MuteButtonUI, UIToggleButton> {
    void OnFrame() override;
};

/// Its icon says what a press does: fill the screen, or go back to a window.
class FullscreenButtonUI : public CornerButton<FullscreenButtonUI> {
public:
    Ref<MeshRenderer> icon;
    TexturePtr enterIcon, leaveIcon;

    /// Shrinks away from the size it has, whatever `immediately` says.
    void Hide(bool /*immediately*/) override { ShrinkAway(Owner().LocalScale()); }

protected:
    /// A bounce that interrupts a shrink grows only back to the size the shrink had reached.
    Vec3 BounceTarget() const override { return Owner().LocalScale(); }

private:
    void OnFrame() override;

    bool showsLeave_ = false;
};

}  // namespace velo
