#pragma once

#include "engine/math/Shapes.h"
#include "game/frame/Script.h"

namespace velo {

/// The part of the canvas that dialogs are placed in: all of it, unless a notched phone is simulated.
class SafeAreaPanel : public Script {
public:
    bool simulateIPhoneX = false;
    bool adjustWidth = true;
    bool adjustHeight = false;

    /// In pixels.
    Rect GetSafeArea() const;
    void ApplySafeArea(const Rect& area);

private:
    void OnCreate() override;
};

}  // namespace velo
