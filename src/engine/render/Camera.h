#pragma once

#include <vector>

#include "engine/math/Shapes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace velo {

enum class ClearMode {
    Sky,  ///< The background colour where the scene has no sky.
    SolidColor,
    DepthOnly,  ///< Draws over what the cameras before it drew.
};

/// A component beside a camera that redraws the camera's finished picture while it is enabled.
class ImageEffect {
public:
    /// The picture is the material's "_MainTex". Null leaves it as it is.
    virtual const Material* EffectMaterial() = 0;

protected:
    ~ImageEffect() = default;
};

/// Looks along its object's +z, whatever that object's scale, and draws in every frame in which it is enabled.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClip = 0.3f, farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that is seen.
    LayerMask cullingMask = kAllLayers;
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor = kBlack;
    int order = 0;      ///< Higher draws later.
    TexturePtr target;  ///< A `Texture::RenderTarget`; the screen when null.
    /// Off for a camera that shows models in the interface: no fog and no shadows.
    bool atmosphere = true;

    /// The enabled camera whose object is tagged "MainCamera"; null when there is none.
    static Camera* Main();
    /// Those that are active and enabled.
    static const std::vector<Camera*>& All() { return all_; }

    /// Draws into `target` now, enabled or not. Does nothing in a run without graphics.
    void Render();

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// How much taller than `fieldOfView` or `orthographicSize` says the view is: above 1 on a screen narrower than
    /// the interface's narrowest layout, so that what is seen across stays as on that layout.
    float Widening() const;
    /// From the camera's own space to clip space.
    Mat4 Projection() const;

    // A viewport point runs from (0, 0) at the bottom-left to (1, 1); a screen point is in pixels. The z of both is the
    // distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3{PixelSize(), 1}; }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3{PixelSize(), 1}); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override { all_.push_back(this); }
    void OnDisable() override { std::erase(all_, this); }

    /// Half the width and height that are seen at a distance.
    Vec2 HalfExtent(float distance) const;
    Vec3 ViewportToLocal(Vec3 viewport) const;

    static inline std::vector<Camera*> all_;
};

}  // namespace velo
