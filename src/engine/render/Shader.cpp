/*
 * Holds the table of shaders, built-in and registered, that the rest looks up by name. `Register`
 * and `Alias` go through `Find`, so a name never stands for two shaders.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <stdexcept>

namespace velo {
namespace {

constexpr DrawState SeeThrough(Blend blend) {
    // Without depth writes, a see-through surface does not hide what is drawn behind it later.
    return {.blend = blend, .cull = Cull::None, .depthWrite = false, .queue = kTransparentQueue};
}

// A deque, because adding at its end leaves references to earlier elements valid, and shaders are
// compared by address. It is built at the first call, so even another file's static may register
// one.
std::deque<Shader>& Registry() {
    static std::deque<Shader> shaders = [] {
        // A default of 1 in x, where a float is read.
        const auto one = [](std::string name) { return ShaderValue{std::move(name), {1, 0, 0, 0}}; };
        const DrawState backdrop{.cull = Cull::None, .depthWrite = false};
        return std::deque<Shader>{
            {"Lit", "lit.glsl"},
            {"Cutout", "lit.glsl", {"CUTOUT"}, {.cull = Cull::None}},
            {"Lamp", "lit.glsl", {"LAMP"}, {}, {one("_Strength")}},
            {"Glossy", "glossy.glsl", {}, {}, {one("_Gloss")}},
            {"Glossy Simple", "glossy.glsl", {"SIMPLE"}, {}, {one("_Gloss")}},
            {"Unlit", "unlit.glsl", {}, {}, {one("_Saturation")}},
            {"Transparent", "unlit.glsl", {}, SeeThrough(Blend::Alpha), {one("_Saturation")}},
            {"Additive", "unlit.glsl", {}, SeeThrough(Blend::Additive), {one("_Saturation")}},
            {"Glow", "glow.glsl", {}, SeeThrough(Blend::Additive), {one("_Scale"), one("_Strength")}},
            {"Text", "text.glsl", {}, SeeThrough(Blend::Alpha)},
            {"Sky", "sky.glsl", {}, backdrop},
            {"Color Grade", "grade.glsl", {}, backdrop, {one("_Saturation")}},
        };
    }();
    return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    const auto found = std::ranges::find(Registry(), name, &Shader::name);
    return found == Registry().end() ? nullptr : &*found;
}

const Shader& Shader::Require(std::string_view name) {
    const Shader* shader = Find(name);
    if (!shader) throw std::logic_error(fmt::format("there is no shader \"{}\"", name));
    return *shader;
}

const Shader& Shader::Register(Shader shader) {
    const Shader* existing = Find(shader.name);
    // When the name is taken, the new shader is dropped, even if its file or state differs.
    return existing ? *existing : Registry().emplace_back(std::move(shader));
}

const Shader& Shader::Alias(std::string name, std::string_view existing) {
    // Copied by value, so that renaming leaves the original as it is.
    Shader copy = Require(existing);
    copy.name = std::move(name);
    return Register(std::move(copy));
}

}  // namespace velo
