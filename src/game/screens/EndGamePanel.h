#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Script.h"

namespace velo {

/// A panel of the end screen's body. It shows by activating its children, and hiding calls off whatever it had begun.
class EndGamePanel : public Script {
public:
    bool IsVisible() const { return visible_; }

    virtual void Hide() {
        StopAllRoutines();
        Tween::Cancel(Owner());
        SetShown(false);
    }

protected:
    /// Seconds for which an arcade run's score stands alone before the leaderboard joins it.
    static constexpr float kLeaderboardDelay = 3;

    void OnCreate() override { startPos_ = Rect().AnchoredPosition(); }

    void SetShown(bool shown) {
        visible_ = shown;
        Owner().SetChildrenActive(shown);
    }
    void PlaceAt(float x) { Rect().SetAnchoredPosition({x, startPos_.y}); }
    /// To where the panel was built.
    void SlideHome() {
        Tween::Value(Owner(), Rect().AnchoredPosition().x, startPos_.x, 0.65f, [this](float x) { PlaceAt(x); },
                     {.ease = Ease::OutQuint});
    }

private:
    RectTransform& Rect() const { return RectTransform::Of(Owner()); }

    Vec2 startPos_;
    bool visible_ = false;
};

}  // namespace velo
