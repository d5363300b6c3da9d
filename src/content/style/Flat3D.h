#pragma once

#include "content/style/Palette.h"
#include "engine/scene/Object.h"
#include "engine/text/TextMesh.h"

/// The same style for interface that is made of renderers, in front of the orthographic camera of size 1. Positions
/// and sizes are in the parent's units; what has the lower z is drawn over the rest.
namespace velo::style {

/// One canvas unit, as that camera sees it: `HeadingText(48 * kFlatUnit)` matches a heading on the canvas.
inline constexpr float kFlatUnit = 2.f / 720;

/// A sprite about its middle, sliced like an image on the canvas, with a material of its own. Plain colour for "".
MeshRenderer& AddQuad(Object& parent, std::string name, Vec3 position, Vec2 size, std::string_view sprite,
                      Color color = kWhite);

/// With a `box`, the style wraps or shrinks the text in it. It suits text in the world too.
TextMesh& AddText3D(Object& parent, std::string name, Vec3 position, std::string_view text, const TextStyle& style,
                    Color color = kWhite, Vec2 box = {});

}  // namespace velo::style
