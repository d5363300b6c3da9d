/*
 * Builds a titled panel with room for a stated number of buttons and a status text below them,
 * then fills it one button at a time. AddToolPanel works out the row height from the stated count
 * and hands it on in the ToolPanel, and AddTool gives its button that height, so the count passed
 * first has to match the buttons added later.
 */
#include "content/tools/ToolPanel.h"

#include <algorithm>

#include "content/style/Widgets.h"

namespace velo {
namespace {

using namespace style;

constexpr float kWidth = 300, kRow = 60, kSpacing = 8, kStatusHeight = 96;
constexpr float kColumnRoom = 720 - 32 - 84 - kStatusHeight;  ///< Of the canvas, for the buttons.

}  // namespace

ToolPanel AddToolPanel(Scene& scene, std::string_view title, int rows, bool right, int order) {
    Object& canvas = AddCanvas(scene, "Tools", order);
    // Five rows keep the full 60, while ten get 508 / 10 - 8 = 42.8. A count below one is divided
    // as one.
    const float row = std::min(kRow, kColumnRoom / static_cast<float>(std::max(rows, 1)) - kSpacing);
    const float column = static_cast<float>(rows) * (row + kSpacing);
    const Vec2 size{kWidth, 84 + column + kStatusHeight};
    Object& panel = AddPanel(canvas, "Panel",
                             right ? At(anchor::kTopRight, {-16, -16}, size) : At(anchor::kTopLeft, {16, -16}, size));
    AddLabel(panel, "Title", Across(1, -16, 48, 16), title, HeadingText(32));
    Object& buttons = AddColumn(panel, "Buttons", Across(1, -76, column, 16), kSpacing, anchor::kTop).Owner();
    Label& status = AddLabel(panel, "Status", Inset(16, 12, 16, 84 + column), "", BodyText(20, anchor::kTopLeft));
    return {buttons, status, row};
}

void AddTool(const ToolPanel& panel, std::string_view caption, std::function<void()> action) {
    Button& button =
        AddButton(panel.buttons, std::string(caption), Sized({kWidth - 32, panel.rowHeight}), caption, Tone::Secondary);
    button.clickEvent.Connect(std::move(action));
}

}  // namespace velo
