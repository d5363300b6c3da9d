#pragma once

#include "content/style/Palette.h"
#include "content/style/Placement.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

/// Each of these adds a named child to `parent` and gives the component that a script would hold. Sprites go by their
/// path under assets/images/; the plain icons and "ui/plate", "ui/card", "ui/disc" and "ui/ring" are white, to be
/// tinted.
namespace velo::style {

// Sizes at which the controls look their best.
inline constexpr Vec2 kButtonSize{280, 80};
inline constexpr Vec2 kIconButtonSize{100, 80};
inline constexpr Vec2 kToggleSize{104, 48};

/// Stretched over its rectangle; plain colour for the sprite "".
CanvasImage& AddImage(Object& parent, std::string name, const Place& place, std::string_view sprite,
                      Color color = kWhite);
/// Keeps its shape.
CanvasImage& AddIcon(Object& parent, std::string name, const Place& place, std::string_view sprite,
                     Color color = kWhite);
/// The dark panel of dialogs and results. It stops the pointer. Keep its contents 24 from the edges.
Object& AddPanel(Object& parent, std::string name, const Place& place);
/// A slanted dark strip behind a counter or caption.
Object& AddPlate(Object& parent, std::string name, const Place& place);
/// A picture or colour over the whole window, whatever its shape: a dim, a fade, the ground of a whole screen. It fills
/// `parent` across, and the window from top to bottom.
CanvasImage& AddBackdrop(Object& parent, std::string name, std::string_view sprite, Color color = kWhite);
/// Darkens all that is behind it, and stops the pointer.
CanvasImage& AddScrim(Object& parent);

/// `AddLabel(panel, "Title", Across(1, -20, 60), "PAUSED", HeadingText())`
Label& AddLabel(Object& parent, std::string name, const Place& place, std::string_view text, const TextStyle& style,
                Color color = kWhite);

enum class Tone { Accent, Secondary };

/// Its first child, "Text", is the caption. With an icon, the second child, "Icon", stands to its left.
Button& AddButton(Object& parent, std::string name, const Place& place, std::string_view caption,
                  Tone tone = Tone::Accent, std::string_view icon = {});
/// Its child "Icon" is the picture.
Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string_view icon,
                      Tone tone = Tone::Secondary);
/// Makes a button of any picture.
Button& MakeButton(Graphic& face);

/// The switch is at the right of the rectangle, the caption, if any, at the left; a tap on either flips it.
Toggle& AddToggle(Object& parent, std::string name, const Place& place, std::string_view caption = {}, bool on = false);
/// Its handle overhangs each end by 24. About 48 high.
Slider& AddSlider(Object& parent, std::string name, const Place& place, float value = 0.5f);
/// Gives the fill, for `SetFillAmount`.
CanvasImage& AddProgressBar(Object& parent, std::string name, const Place& place, float amount = 0,
                            Color color = kAccent);
/// The children that are added to `content->Owner()` are lined up, and the list grows with them.
ScrollView& AddScrollList(Object& parent, std::string name, const Place& place,
                          ScrollView::Direction direction = ScrollView::Direction::Vertical, float spacing = 8);
/// A plate with a currency's icon; gives the label of the amount. About 200 x 48.
Label& AddCounter(Object& parent, std::string name, const Place& place, std::string_view icon,
                  std::string_view amount = "0");

}  // namespace velo::style
