#pragma once

#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

/// The snowfall of the mountain highway. The lowest quality has none.
class WeatherParticleEffects : public SingletonScript<WeatherParticleEffects> {
public:
    std::vector<Ref<Object>> snowEffects;

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    void OnEnable() override;
    void OnStart() override;

    void SetVisible(bool visible);

    bool visible_ = false;
    bool lowQuality_ = false;
};

}  // namespace velo
