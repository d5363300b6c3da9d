/*
 * Assembles the interface's controls from images, labels and the components that make them react.
 * Nearly everything rests on `AddImage` or `AddLabel`, which place a rectangle and put one graphic
 * on it. Controls with several parts build their pictures as children, then hand them to the
 * component, and set the starting value last. Buttons and counters measure their own height once
 * they are placed, and size their contents from it.
 */
#include "content/style/Widgets.h"

namespace velo::style {
namespace {

/// A button's face sits above its lip and shadow by this share of its height.
constexpr float kFaceLift = 0.065f;

// The object must have its place already. The result is used once, so contents sized by it don't
// follow a later change of height.
float HeightOf(Object& object) { return RectTransform::Of(object).Size().y; }

Button& AddButtonFace(Object& parent, std::string name, const Place& place, Tone tone) {
    const char* sprite = tone == Tone::Accent ? "ui/button-accent" : "ui/button-secondary";
    return MakeButton(AddImage(parent, std::move(name), place, sprite));
}

/// Gives the fill.
CanvasImage& AddBar(Object& parent, std::string name, const Place& place, Color color) {
    // The track is the parent of the fill that is returned, so moving or hiding the whole bar
    // means going through that parent.
    Object& track = AddImage(parent, std::move(name), place, "ui/bar-track").Owner();
    return AddImage(track, "Fill", Filling(), "ui/bar-fill", color);
}

/// An object that takes the pointer and shows nothing.
Object& AddTouchArea(Object& parent, std::string name, const Place& place) {
    // Clear rather than absent: the image is what the pointer hits.
    CanvasImage& area = AddImage(parent, std::move(name), place, {}, kClear);
    area.takesPointer = true;
    return area.Owner();
}

}  // namespace

CanvasImage& AddImage(Object& parent, std::string name, const Place& place, std::string_view sprite, Color color) {
    CanvasImage& image = AddRect(parent, std::move(name), place).Add<CanvasImage>();
    if (!sprite.empty()) image.SetSprite(RequireSprite(sprite));
    image.color = color;
    return image;
}

CanvasImage& AddIcon(Object& parent, std::string name, const Place& place, std::string_view sprite, Color color) {
    CanvasImage& icon = AddImage(parent, std::move(name), place, sprite, color);
    icon.SetKeepAspect(true);
    return icon;
}

Object& AddPanel(Object& parent, std::string name, const Place& place) {
    CanvasImage& panel = AddImage(parent, std::move(name), place, "ui/panel");
    panel.takesPointer = true;
    return panel.Owner();
}

Object& AddPlate(Object& parent, std::string name, const Place& place) {
    return AddImage(parent, std::move(name), place, "ui/plate-dark").Owner();
}

CanvasImage& AddBackdrop(Object& parent, std::string name, std::string_view sprite, Color color) {
    CanvasImage& backdrop = AddImage(parent, std::move(name), Filling(), sprite, color);
    backdrop.backdrop = true;
    return backdrop;
}

CanvasImage& AddScrim(Object& parent) {
    // `kScrim` has an alpha of 0.7, so what is behind still shows faintly.
    CanvasImage& scrim = AddBackdrop(parent, "Scrim", {}, kScrim);
    scrim.takesPointer = true;
    return scrim;
}

Label& AddLabel(Object& parent, std::string name, const Place& place, std::string_view text, const TextStyle& style,
                Color color) {
    Label& label = AddRect(parent, std::move(name), place).Add<Label>();
    label.SetStyle(style);
    label.SetText(text);
    label.color = color;
    return label;
}

Button& AddButton(Object& parent, std::string name, const Place& place, std::string_view caption, Tone tone,
                  std::string_view icon) {
    Button& button = AddButtonFace(parent, std::move(name), place, tone);
    Object& face = button.Owner();
    // At a height of 80, `side` is 24 and an icon is 44 wide, so the caption starts at 68 with an
    // icon and at 24 without.
    const float height = HeightOf(face), side = 0.3f * height, iconSize = icon.empty() ? 0 : 0.55f * height;
    // Only the bottom is inset, by twice the lift, which raises the caption's middle by the lift
    // itself: 10.4 and 5.2 at a height of 80. The icon is raised by the same 5.2, so both are
    // centred on the face rather than on the whole picture.
    AddLabel(face, "Text", Inset(side + iconSize, 2 * kFaceLift * height, side, 0), caption,
             HeadingText(0.44f * height));
    if (!icon.empty()) AddIcon(face, "Icon", At(anchor::kLeft, {side, kFaceLift * height}, Vec2{iconSize}), icon);
    return button;
}

Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string_view icon, Tone tone) {
    Button& button = AddButtonFace(parent, std::move(name), place, tone);
    const float height = HeightOf(button.Owner());
    AddIcon(button.Owner(), "Icon", At(anchor::kCenter, {0, kFaceLift * height}, Vec2{0.58f * height}), icon);
    return button;
}

// The button goes on the graphic's own object, which has to take the pointer for presses to reach
// it.
Button& MakeButton(Graphic& face) {
    face.takesPointer = true;
    return face.Owner().Add<Button>();
}

Toggle& AddToggle(Object& parent, std::string name, const Place& place, std::string_view caption, bool on) {
    Object& row = AddTouchArea(parent, std::move(name), place);
    // The caption ends 8 short of the switch: 104 + 8 leaves 112 free at the right.
    if (!caption.empty())
        AddLabel(row, "Text", Inset(0, 0, kToggleSize.x + 8, 0), caption, BodyText(28, anchor::kLeft));
    Toggle& toggle = row.Add<Toggle>();
    toggle.offGraphic = &AddImage(row, "Off", At(anchor::kRight, {}, kToggleSize), "ui/toggle-off");
    toggle.onGraphic = &AddImage(row, "On", At(anchor::kRight, {}, kToggleSize), "ui/toggle-on");
    // Comes after both pictures are assigned, so that the first state has something to show itself
    // on.
    toggle.SetOnSilently(on);
    return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const Place& place, float value) {
    Object& area = AddTouchArea(parent, std::move(name), place);
    Slider& slider = area.Add<Slider>();
    slider.fill = AddBar(area, "Track", Across(0.5f, 0, 22), kAccent);
    CanvasImage& handle = AddImage(area, "Handle", Sized({48, 48}), "ui/handle");
    // Half of the handle's 48 sticks out of the area at either end, and there only the handle
    // itself can catch the pointer.
    handle.takesPointer = true;
    slider.handle = handle.Frame();
    // The fill and the handle must be in place by now, as they are what shows the value.
    slider.SetValueSilently(value);
    return slider;
}

CanvasImage& AddProgressBar(Object& parent, std::string name, const Place& place, float amount, Color color) {
    CanvasImage& fill = AddBar(parent, std::move(name), place, color);
    fill.SetFillAmount(amount);
    return fill;
}

ScrollView& AddScrollList(Object& parent, std::string name, const Place& place, ScrollView::Direction direction,
                          float spacing) {
    Object& window = AddTouchArea(parent, std::move(name), place);
    const bool vertical = direction == ScrollView::Direction::Vertical;
    // As high as the window and of no width at first, with its pivot on the left edge, so it grows
    // to the right. The vertical list likewise starts with no height at the top edge and grows
    // downwards.
    const Place alongLeftEdge{anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft};
    LayoutGroup& items = vertical ? AddColumn(window, "Content", Across(1, 0, 0), spacing)
                                  : AddRow(window, "Content", alongLeftEdge, spacing);
    // The content fits its children only along the direction of scrolling; across it, the anchors
    // keep it as large as the window.
    items.fitHeight = vertical;
    items.fitWidth = !vertical;
    ScrollView& view = window.Add<ScrollView>();
    view.direction = direction;
    view.content = items.Frame();
    return view;
}

Label& AddCounter(Object& parent, std::string name, const Place& place, std::string_view icon,
                  std::string_view amount) {
    Object& plate = AddPlate(parent, std::move(name), place);
    const float height = HeightOf(plate);
    // At a height of 48 the icon is 55.2 across with its middle 19.2 from the left edge. It
    // therefore overhangs the plate by 8.4 at the left and ends at 46.8, just before the amount's
    // space begins at 48.
    AddIcon(plate, "Icon", Around(anchor::kLeft, {0.4f * height, 0}, Vec2{1.15f * height}), icon);
    return AddLabel(plate, "Amount", Inset(height, 0, 0.4f * height, 0), amount,
                    NumberText(0.62f * height, anchor::kRight));
}

}  // namespace velo::style
