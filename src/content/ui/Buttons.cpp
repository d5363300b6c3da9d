/*
 * Makes buttons for the 3D interface out of quads, text and a collider, so that they resemble
 * those on the canvas. Sizes and offsets come in canvas units and are scaled by `kFlatUnit`. The
 * face, the behaviour and the position on screen are set by separate functions, which
 * `AddUIButton` and its callers combine.
 */
#include "content/ui/Buttons.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "game/ui/UIAnchor.h"

namespace velo {

using namespace style;

Object& AddButtonFace(Object& parent, std::string name, Vec2 position, const ButtonLook& look) {
    const Vec2 usual = look.caption.empty() ? kIconButtonSize : kButtonSize;
    // Only the width is tested, so a look with a custom size must give both width and height.
    const Vec2 size = (look.size.x > 0 ? look.size : usual) * kFlatUnit;
    const char* sprite = look.tone == Tone::Accent ? "ui/button-accent" : "ui/button-secondary";
    Object& face = AddQuad(parent, std::move(name), {position * kFlatUnit, -0.1f}, size, sprite).Owner();
    face.Add<BoxCollider>(Vec3{size, 0.02f});

    const float lift = 0.065f * size.y, side = 0.3f * size.y, iconSize = look.icon.empty() ? 0 : 0.56f * size.y;
    if (!look.caption.empty()) {
        AddText3D(face, "Text", {iconSize / 2, lift, -0.05f}, look.caption, HeadingText(0.44f * size.y), kWhite,
                  {size.x - 2 * side - iconSize, size.y});
    }
    if (!look.icon.empty()) {
        // Puts the icon's left edge `side` in from the button's. For a face of 1 by 0.4 the centre
        // is 0.12 + (0.224 - 1) / 2 = -0.268 and the edge -0.38. An icon alone is centred.
        const float x = look.caption.empty() ? 0 : side + (iconSize - size.x) / 2;
        AddQuad(face, "Icon", {x, lift, -0.05f}, Vec2{iconSize}, look.icon);
    }
    return face;
}

void StyleButton(UIButton& button, Object* target, std::string message) {
    button.colors = {kWhite, kWhite.Shaded(0.7f), kWhite.WithAlpha(0.5f)};
    button.buttonCrumb = {AudioClip::Named("ui/click")};
    button.target = target;
    button.messageName = std::move(message);
}

// One anchor holds one axis, so a corner takes two.
void PinToCorner(Object& object, Vec2 corner, Vec2 inset) {
    const auto pin = [&object](AnchorSide side, float offset) {
        auto& anchor = object.Add<UIAnchor>();
        anchor.anchorSide = side;
        anchor.locked = true;
        anchor.offset = offset * kFlatUnit;
    };
    pin(corner.x > 0.5f ? AnchorSide::ScreenRight : AnchorSide::ScreenLeft, inset.x);
    pin(corner.y > 0.5f ? AnchorSide::ScreenTop : AnchorSide::ScreenBottom, inset.y);
}

}  // namespace velo
