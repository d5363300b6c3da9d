#pragma once

#include <array>

#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

class CanvasImage;
struct EngineInfo;

/// Three bars that compare engines: grip, brakes and boost. They fill towards their values.
class StoreEngineStatsScreen : public Script {
public:
    float speed = 1;  ///< Of a bar's fill, a second.
    std::array<Ref<CanvasImage>, 3> barImages;
    Rangef driftBarRange2{-0.2f, 1};
    Rangef brakeBarRange{0, 1};
    Rangef boostBarRange{0, 1};

    /// Nothing for no engine.
    void SetStats(const EngineInfo* engine, bool immediately);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool Visible() const { return visible_; }
    const std::array<float, 3>& Targets() const { return targets_; }

private:
    void OnFrame() override;
    void SetShown(bool shown);

    std::array<float, 3> targets_{};
    bool visible_ = false;
};

}  // namespace velo
