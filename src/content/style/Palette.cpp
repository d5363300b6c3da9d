/*
 * Builds the text styles from a font and a size. Figures start from the heading style, so a change
 * there reaches them too, save for the outline's width and the shadow's offset.
 */
#include "content/style/Palette.h"

#include "engine/text/Font.h"

namespace velo::style {

TextStyle HeadingText(float size, Vec2 align) {
    return {.font = &Font::Named("display"),
            .size = size,
            .align = align,
            .shrinkTo = 0.35f,
            .lineSpacing = 0.9f,
            .letterSpacing = 0.015f,
            .outline = 0.075f,
            .outlineColor = kInk,
            .shadow = {0.015f, -0.06f},
            .shadowColor = kInk};
}

TextStyle NumberText(float size, Vec2 align) {
    TextStyle style = HeadingText(size, align);
    style.outline = 0.06f;
    style.shadow = {0.01f, -0.035f};
    return style;
}

// Sets no outline or shadow, so those keep the defaults of `TextStyle`.
TextStyle BodyText(float size, Vec2 align) {
    return {.font = &Font::Named("body"), .size = size, .align = align, .wrap = true, .shrinkTo = 0.5f};
}

}  // namespace velo::style
