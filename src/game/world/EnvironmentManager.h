#pragma once

#include "engine/render/Material.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class Light;
struct HighwayLook;

/// Keeps the sky and the light those of the current highway.
class EnvironmentManager : public SingletonScript<EnvironmentManager> {
public:
    static inline Event<int> environmentChangedEvent;

    Ref<Light> skyLight;
    Color ambientEquatorColor = Rgb(0xADADAD);
    Color ambientEquatorDesertColor = Rgb(0xF2D3A2);

    void SetEnvironment(const HighwayLook& highway);
    /// The sky, for paint to mirror. Null without one.
    TexturePtr CurrentCubemap() const { return skyboxMaterial_ ? skyboxMaterial_->GetTexture("_Tex") : nullptr; }

private:
    int Order() const override { return -99; }
    void OnCreate() override;
    void OnEnable() override;

    MaterialPtr skyboxMaterial_;
};

}  // namespace velo
