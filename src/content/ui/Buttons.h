#pragma once

#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "game/ui/UIButton.h"

namespace velo {

/// A caption, an icon or both.
struct ButtonLook {
    std::string_view caption;
    std::string_view icon;
    style::Tone tone = style::Tone::Secondary;
    Vec2 size;  ///< In canvas units; the style's usual one unless given.
};

/// The picture alone: a quad with the children "Text" and "Icon", and a collider. `position` is in canvas units.
Object& AddButtonFace(Object& parent, std::string name, Vec2 position, const ButtonLook& look);
/// Gives a button its pressed and disabled colours, its click and its message.
void StyleButton(UIButton& button, Object* target, std::string message);

/// A button of the 3D interface, under a root from `AddFlatRoot`, that looks like one on the canvas. It is hidden until
/// it is shown; see `UIButton::showOnEnable`.
///
///     AddUIButton(root, "Resume Button", {0, 90}, {"RESUME", "icons/play"}, &manager, "ResumeButtonPressed");
template <std::derived_from<UIButton> T = UIButton>
T& AddUIButton(Object& parent, std::string name, Vec2 position, const ButtonLook& look, Object* target,
               std::string message) {
    T& button = AddButtonFace(parent, std::move(name), position, look).Add<T>();
    StyleButton(button, target, std::move(message));
    return button;
}

/// Keeps an object of the 3D interface `inset` canvas units inside a corner of the screen.
void PinToCorner(Object& object, Vec2 corner, Vec2 inset);

}  // namespace velo
