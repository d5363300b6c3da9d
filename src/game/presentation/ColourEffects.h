#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/frame/Script.h"

namespace velo {

/// A full-screen colour filter beside a camera: the finished picture is drawn again through a material of `shader`.
/// Without a shader the picture goes through unchanged.
class ColourEffect : public Script, public ImageEffect {
public:
    const Shader* shader = nullptr;

    /// `material` while it already uses `shader`, else a new one; null, with a warning, when there is no shader.
    MaterialPtr CheckShaderAndCreateMaterial(const Shader* wanted, MaterialPtr material);
    /// Null until the first frame has been drawn through it, and again once the effect is disabled.
    const MaterialPtr& CurrentMaterial() const { return material_; }

    const Material* EffectMaterial() final;

protected:
    virtual void SetValues(Material& material) const = 0;

private:
    void OnDisable() override {
        material_.reset();
        warned_ = false;
    }

    MaterialPtr material_;
    bool warned_ = false;  ///< A missing shader is told once for each time the effect is enabled.
};

/// Changes the saturation and the hue of the picture.
class SaturateEffect : public ColourEffect {
public:
    float saturationAmount = 0.9f;
    float hueAmount = 0.9f;  ///< In turns.

private:
    void SetValues(Material& material) const override {
        material.SetFloat("_Saturation", saturationAmount);
        material.SetFloat("_Hue", hueAmount);
    }
};

/// Changes the saturation of the picture alone.
class DesaturateEffect : public ColourEffect {
public:
    float saturationAmount = 0.9f;

private:
    void SetValues(Material& material) const override { material.SetFloat("_Saturation", saturationAmount); }
};

}  // namespace velo
