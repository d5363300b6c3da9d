#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace velo {

/// A sun, shining along its object's +z. A camera is lit by one: the last enabled of those whose mask meets its own.
class Light : public Component {
public:
    Color color = Rgb(0xFFF1D6);
    float intensity = 1;
    float shadowStrength = 1;  ///< 0 for no shadows.
    LayerMask cullingMask = kAllLayers;

    /// Null when there is none.
    static const Light* SunFor(LayerMask cameraMask);

private:
    void OnEnable() override { all_.push_back(this); }
    void OnDisable() override { std::erase(all_, this); }

    static inline std::vector<Light*> all_;
};

}  // namespace velo
