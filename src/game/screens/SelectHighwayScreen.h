#pragma once

#include <string_view>
#include <vector>

#include "game/ui/UIScreen.h"

namespace velo {

class Dialog;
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
    /// Offers a highway for gas caps. Highways are not sold yet: buying closes the offer, as declining does.
    void ShowDialog(std::string_view hwName, int cost);

private:
    void OnCreate() override;
    Routine SlideInHelper();
    void ShowName();
    void BuyHighwayDialogEvent(Dialog& dialog);
    void CloseDialogEvent(Dialog& dialog);

    Vec3 checkmarkOffset;
};

}  // namespace velo
