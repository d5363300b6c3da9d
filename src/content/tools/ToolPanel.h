#pragma once

#include <functional>
#include <string_view>

namespace velo {

class Label;
class Object;
class Scene;

/// The developer scenes' controls: a titled panel at the top left, with a column of buttons and a line of news under
/// them.
struct ToolPanel {
    Object& buttons;
    Label& status;
    float rowHeight;
};

/// Room for `rows` buttons; many rows are made lower to stay on the screen. A scene with more buttons than that adds
/// a second panel at the top right. A panel of the scene's own that is drawn in a later `order` covers the tools.
ToolPanel AddToolPanel(Scene& scene, std::string_view title, int rows, bool right = false, int order = 0);
/// A button of the panel. `action` runs on each press.
void AddTool(const ToolPanel& panel, std::string_view caption, std::function<void()> action);

}  // namespace velo
