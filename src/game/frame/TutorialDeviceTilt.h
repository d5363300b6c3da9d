#pragma once

#include "game/frame/Script.h"

namespace velo {

class SwayRotation;

/// The picture of a phone that leans with the rider's steering during the lesson on tilting.
class TutorialDeviceTilt : public Script {
public:
    static constexpr float kMostTilt = 20;  ///< Degrees, at full steering.

    Ref<SwayRotation> swayRotation;  ///< Its idle sway, which the lesson stops.

    void Show();

private:
    void OnFrame() override;
};

}  // namespace velo
