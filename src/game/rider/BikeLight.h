#pragma once

#include <memory>
#include <vector>

#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

class Material;
class Renderer;

/// A headlight or brake light that shines along its object's +z. Its glow fades as the camera moves to the side.
class BikeLight : public Script {
public:
    enum class Type { Front = 0, Rear = 1 };

    Type type = Type::Rear;
    std::vector<Ref<Renderer>> overlayQuads;  ///< The glow.
    std::vector<Ref<Renderer>> renderers;
    std::shared_ptr<Material> glassMaterial;
    /// The glow fades over these dot products of the camera's direction and the light's.
    Rangef viewAngleRange{-0.5f, -0.3f};

    void Show();
    void Hide();
    bool IsVisible() const { return visible_; }
    void UpdateMeshIntensity(bool enabled);
    void UpdateVisibility();

private:
    struct BillboardLight {
        float maxStrength, scale;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void Switch(bool on);

    std::vector<BillboardLight> billboardLights_;  ///< One for each overlay quad.
    Ref<Object> mainCameraTrans_;
    bool visible_ = false;
};

}  // namespace velo
