/*
 * Keeps a material's property values and textures in short lists that are searched by name. Reads
 * of a value try the material's own list first and then the shader's defaults, so what is set here
 * acts as an override.
 */
#include "engine/render/Material.h"

namespace velo {

Material::Material(const Material& other)
    : Tracked(other),
      name(other.name),
      state(other.state),
      tiling(other.tiling),
      offset(other.offset),
      shader_(other.shader_),
      fades_(other.fades_),
      values_(other.values_),
      textures_(other.textures_) {}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view property) const {
    for (const auto* list : {&values_, &shader_->defaults}) {
        const auto found = std::ranges::find(*list, property, &ShaderValue::name);
        if (found != list->end()) return found->value;
    }
    // When neither list has them, the main colour and `_Fog` read as 1 in all four components,
    // unlike the rest, which read as 0.
    return Vec4{property == kMainColor || property == "_Fog" ? 1.f : 0.f};
}

void Material::SetVector(std::string_view property, Vec4 value) {
    const auto found = std::ranges::find(values_, property, &ShaderValue::name);
    if (found == values_.end()) return values_.push_back({std::string(property), value});
    found->value = value;
}

// The reference may point into `textures_`, so it holds only until the next `SetTexture`. Copy the
// pointer to keep it longer.
const TexturePtr& Material::GetTexture(std::string_view property) const {
    static const TexturePtr none;
    for (const auto& [slot, texture] : textures_) {
        if (slot == property) return texture;
    }
    return none;
}

// Erasing first keeps one entry for each name. Null only erases, after which the property reads as
// null again.
void Material::SetTexture(std::string_view property, TexturePtr texture) {
    std::erase_if(textures_, [property](const auto& entry) { return entry.first == property; });
    if (texture) textures_.emplace_back(property, std::move(texture));
}

MaterialPtr MakeMaterial(std::string_view shader, Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>(Shader::Require(shader));
    material->SetMainColor(color);
    material->SetMainTexture(std::move(texture));
    return material;
}

}  // namespace velo
