#pragma once

#include <vector>

#include "game/ui/UIScreen.h"

namespace velo {

class MeshRenderer;
class TextMesh;
class UIButton;

/// One icon for each highway: the current one carries the checkmark and its full colour, and its name is shown.
/// Pressing an icon rides that highway next.
class SelectHighwayScreen : public UIScreen {
public:
    Ref<Object> checkmarkTransform;
    /// Icon k stands for highway 1000 + k. Each button's object name ends in its highway's number, 1 to 4.
    std::vector<Ref<MeshRenderer>> iconTransforms;
    Ref<TextMesh> textMesh;

    void Show() override;
    void UpdateCheckmark(int index);
    void IconPressed(UIButton& button);

private:
    void OnCreate() override;
    Routine SlideInHelper();
    void ShowName();

    Vec3 checkmarkOffset;
};

}  // namespace velo
