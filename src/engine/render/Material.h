#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Tracked.h"

namespace velo {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

inline constexpr std::string_view kMainColor = "_MainColor";
inline constexpr std::string_view kMainTexture = "_MainTex";

/// A shader with values for its properties. One that was never set reads as the shader's default, or else as zero;
/// one that the shader lacks is harmless.
class Material : public Tracked<Material> {
public:
    explicit Material(const Shader& shader) : state(shader.state), shader_(&shader) {}
    Material(const Material& other);
    Material& operator=(const Material& other) = default;

    std::string name;
    DrawState state;

    /// Whether some renderer may draw it see-through (`Renderer::opacity`), a way of drawing that is then made ready
    /// ahead as well.
    bool Fades() const { return fades_; }
    void LetFade() {
        if (!std::exchange(fades_, true)) Freshen();
    }

    const Shader& GetShader() const { return *shader_; }
    /// Keeps the properties and the state.
    void SetShader(const Shader& shader) { shader_ = &shader; }

    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(Color color) { SetColor(kMainColor, color); }
    const TexturePtr& MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }
    /// The main texture is read at `uv * tiling + offset`.
    Vec2 tiling{1, 1}, offset;

    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color) { SetVector(property, {color.r, color.g, color.b, color.a}); }
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);
    const TexturePtr& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);

private:
    const Shader* shader_;
    bool fades_ = false;
    std::vector<ShaderValue> values_;
    std::vector<std::pair<std::string, TexturePtr>> textures_;
};

/// See `Shader` for the names.
MaterialPtr MakeMaterial(std::string_view shader, Color color = kWhite, TexturePtr texture = nullptr);

}  // namespace velo
