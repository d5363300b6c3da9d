#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

class AudioSource;
class Renderer;

/// The truck on the title rider's tail. It turns its wheels and wanders across its lane.
class TitleTruck : public Script {
public:
    Ref<Object> truckBodyTransform;
    std::vector<Ref<Object>> wheelTransforms;

    Ref<velo::AudioSource> AudioSource() const { return audioSource_; }
    /// Those of the body, but for any with "shadow" in its name.
    const std::vector<Ref<Renderer>>& Renderers() const { return truckRenderers_; }
    /// Suits the paint to the quality level and to the sky.
    void UpdateShaders();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;

    Routine TruckDriveHelper();

    std::vector<Ref<Renderer>> truckRenderers_;
    Ref<velo::AudioSource> audioSource_;
};

}  // namespace velo
