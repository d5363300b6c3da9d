/*
 * Gives a colour effect its material, made on first use, kept between calls and filled with the
 * effect's present values each time it is asked for.
 */
#include "game/presentation/ColourEffects.h"

#include "platform/system/Log.h"

namespace velo {

MaterialPtr ColourEffect::CheckShaderAndCreateMaterial(const Shader* wanted, MaterialPtr material) {
    // Shaders are compared by address, so assigning another one to the effect replaces its
    // material.
    if (material && &material->GetShader() == wanted) return material;
    if (!wanted) {
        if (!warned_) Log::Warning("PostEffects: missing shader for {}", Owner().Name());
        warned_ = true;
        return nullptr;
    }
    auto made = std::make_shared<Material>(*wanted);
    made->name = Owner().Name();
    return made;
}

const Material* ColourEffect::EffectMaterial() {
    material_ = CheckShaderAndCreateMaterial(shader, std::move(material_));
    if (!material_) return nullptr;
    SetValues(*material_);
    return material_.get();
}

}  // namespace velo
