#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace velo {

enum class Blend { Opaque, Alpha, Additive };
enum class Cull { Back, Front, None };

/// Lower queues are drawn first. The sky comes just before `kTransparentQueue`; from there on, far things go first.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

struct DrawState {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool colorWrite = true;  ///< Off for a pass that lays down depth alone.
    bool decal = false;  ///< Wins against a surface in the same plane, however far away: road markings, blob shadows.
    int queue = kOpaqueQueue;
};

struct ShaderValue {
    std::string name;
    Vec4 value;  ///< A float is its x.
};

/// A way of drawing, found by name. Every built-in one multiplies the vertex colour, "_MainColor" and "_MainTex", and
/// scales the fog's density by "_Fog" (1; less for a far backdrop, 0 for none).
///
/// - "Lit": matt; sun, shadow and ambient light. "_Emission" is a colour that is added.
/// - "Cutout": the same from both sides, with holes where the texture's alpha is below a half.
/// - "Glossy": paint, glass and chrome, with the sun's highlight and the sky ("_Cubemap", else the scene's) mirrored.
///   "_Gloss" (1) scales both, and so does the vertex alpha; "_Metal" (0) makes it a tinted mirror.
/// - "Glossy Simple": nearly the same, worked out for each vertex.
/// - "Lamp": lit glass that shines in its own colour as "_Strength" goes from 1 (off) to 1000.
/// - "Unlit", "Transparent", "Additive": no lighting. "_Saturation" (1) greys and "_White" (0) whitens the first two.
/// - "Glow": additive, grown about its origin by "_Scale" (1) and brightened by "_Strength" (1).
/// - "Text": "_MainTex" is a distance field with its edge at 0.5. A vertex normal's x moves the edge outwards (for an
///   outline) and its y blurs it (for a shadow), both in the field's units.
/// - "Sky": the cube map "_Tex", fading into the fog at the horizon.
/// - "Color Grade": an image effect with "_Saturation" (1) and "_Hue" (0, in turns).
struct Shader {
    std::string name;
    std::string file;                  ///< In assets/shaders/; see common.glsl there.
    std::vector<std::string> defines;  ///< Macros that pick a variety of the file.
    DrawState state;                   ///< What a new material starts with.
    std::vector<ShaderValue> defaults;

    /// Null when there is none. A shader lasts as long as the program, and is compared by address.
    static const Shader* Find(std::string_view name);
    /// A wrong name is a defect, and throws.
    static const Shader& Require(std::string_view name);
    /// A name that is taken keeps its shader.
    static const Shader& Register(Shader shader);
    /// Registers a copy of `existing` under another name.
    static const Shader& Alias(std::string name, std::string_view existing);
};

}  // namespace velo
