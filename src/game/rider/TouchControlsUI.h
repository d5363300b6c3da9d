#pragma once

#include "game/frame/Script.h"

namespace velo {

/// The hint that shows where to touch when tilt steering is off. Its children are the pictures.
class TouchControlsUI : public Script {
public:
    /// Whoever has shown the hint sets this time stamp.
    static constexpr const char* kShownStamp = "TouchControlsShow";

    void Show();
    void Hide() { Owner().SetChildrenActive(false); }
    /// Once after each change to touch steering.
    bool ShouldShow() const;

private:
    void OnCreate() override { Hide(); }
};

}  // namespace velo
