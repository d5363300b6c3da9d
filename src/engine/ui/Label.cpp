/*
 * Lays out a label's text and turns its glyphs into quads. The setters go through `Changed`, which
 * drops the layout and resizes the rectangle of a fitted label at once. The text is laid out for
 * drawing only when `Layout` is next called.
 */
#include "engine/ui/Label.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphQuads.h"

namespace velo {

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Changed();
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Changed();
}

void Label::SetFontSize(float size) {
    if (std::exchange(style_.size, size) != size) Changed();
}

void Label::SetAlignment(Vec2 align) {
    if (std::exchange(style_.align, align) != align) Changed();
}

void Label::SetFit(Fit fit) {
    fit_ = fit;
    Changed();
}

void Label::Changed() {
    MarkChanged();
    // An empty value equals no rectangle, so the next `Layout` works anew even if the rectangle is
    // the same.
    laidOutIn_.reset();
    if (fit_ == Fit::None) return;
    const int axis = fit_ == Fit::Width ? 0 : 1;
    Vec2 size = Frame().Size();
    // Zero along the fitted axis, so that the old size there has no part in the measure; the other
    // axis keeps its size.
    size[axis] = 0;
    // With a hair to spare, so that rounding never wraps or shrinks the text in its own measure.
    size[axis] = LayOutText(text_, style_, {{}, size}).extent.size[axis] + 0.01f;
    Frame().SetSize(size);
}

const TextLayout& Label::Layout() {
    if (laidOutIn_ != Frame().LocalRect()) {
        laidOutIn_ = Frame().LocalRect();
        layout_ = LayOutText(text_, style_, *laidOutIn_);
    }
    return layout_;
}

const Material* Label::SpecialMaterial() const { return GlyphAtlas::Shared().TextMaterial().get(); }

void Label::Build(std::vector<GraphicVertex>& quads, const Rect&) {
    for (const GlyphQuad& glyph : GlyphQuads(Layout(), style_)) {
        const size_t first = quads.size();
        AddQuad(quads, glyph.area, glyph.uv);
        // Only the corners just added, which are none if `AddQuad` dropped an empty glyph.
        for (GraphicVertex& corner : std::span(quads).subspan(first)) {
            corner.color = glyph.color.value_or(kWhite);
            corner.tinted = !glyph.color;
            corner.growth = glyph.growth;
        }
    }
}

}  // namespace velo
