#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Label;

/// Covers the road while a versus run waits for its opponent's ghost: how much of it has come, and a way out.
class GhostDownloadStatusUI : public SingletonScript<GhostDownloadStatusUI> {
public:
    Ref<Label> text;

    void Show();
    void Hide();
    bool IsVisible() const { return visible_; }
    bool ShouldShow() const { return shouldShow_; }
    void SetShouldShow(bool show) { shouldShow_ = show; }

    /// Leaves the run for the title. The download goes on, and its end is still reported.
    void QuitPressed();

private:
    void OnCreate() override { Hide(); }
    void OnStep() override;

    bool visible_ = false;
    bool shouldShow_ = true;
};

}  // namespace velo
