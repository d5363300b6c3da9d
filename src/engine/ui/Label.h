#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace velo {

/// Text on a canvas, aligned in its rectangle; see engine/text/Markup.h for the tags. The graphic's colour is that of
/// the letters, and its alpha fades outline and shadow too.
class Label : public Graphic {
public:
    /// Which side of the rectangle follows the text.
    enum class Fit { None, Width, Height };

    const std::string& Text() const { return text_; }
    /// Setting the text that it already has costs nothing.
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlignment(Vec2 align);
    void SetFit(Fit fit);

    /// The text as it stands in the rectangle now.
    const TextLayout& Layout();

    TexturePtr Picture() const override { return nullptr; }
    const Material* SpecialMaterial() const override;

private:
    void Build(std::vector<GraphicVertex>& quads, const Rect& area) override;
    void Changed();

    std::string text_;
    TextStyle style_;
    Fit fit_ = Fit::None;
    TextLayout layout_;
    std::optional<Rect> laidOutIn_;
};

}  // namespace velo
