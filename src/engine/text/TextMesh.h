#pragma once

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/text/TextLayout.h"

namespace velo {

/// Text in the world, in its object's x-y plane and readable when looked at along +z. The style's size is in the
/// object's units, and its alignment says which point of the text is the object's origin. The material's colour
/// multiplies letters, outline and shadow. See engine/text/Markup.h for the tags.
class TextMesh : public MeshRenderer {
public:
    explicit TextMesh(std::string_view text = {}, const TextStyle& style = {.size = 1});

    const std::string& Text() const { return text_; }
    /// Setting the text that it already has costs nothing.
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    /// The room in which the style wraps or shrinks it; 0 for no limit on that side.
    void SetBox(Vec2 size);

    /// The main colour of its own material.
    Color TextColor() const { return SharedMaterial()->MainColor(); }
    void SetTextColor(Color color) { OwnMaterial().SetMainColor(color); }

    /// The box around its lines, in the object's space. Like the bounds, it is always up to date.
    const Rect& Extent() { return Layout().extent; }
    Bounds WorldBounds() override;

private:
    const TextLayout& Layout();
    void Changed();
    void RebuildMesh() override;

    std::string text_;
    TextStyle style_;
    Vec2 box_;
    std::optional<TextLayout> layout_;
};

}  // namespace velo
