#pragma once

#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

/// The first-run choice between steering by tilt and by touch, which the tutorial run waits for.
class ControlsSelectScreen : public SingletonScript<ControlsSelectScreen> {
public:
    enum Selection { Tilt = 0, Touch = 1 };

    Ref<Object> arrowTrans, tiltControlsTrans, touchControlsTrans, doneButton;
    /// What marks each card as the choice, shown only on the chosen one.
    std::vector<Ref<Object>> tiltMarks, touchMarks;
    float tiltSpeed = 10;    ///< Degrees a second of the tilt picture's rocking.
    float arrowSpeed = 4;    ///< Radians a second of the arrow's bobbing.
    float arrowHeight = 10;  ///< Canvas units.

    void Show();
    void Hide();
    bool IsVisible() const { return visible_; }
    int CurrentSelection() const { return currentSelection_; }

    // Bound to its buttons.
    void SelectLeftPressed() { Select(Tilt); }
    void SelectRightPressed() { Select(Touch); }
    void DonePressed();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Select(int selection);
    /// Marks the current selection's card, or, before the first choice, neither.
    void MarkChoice(bool chosen);

    bool visible_ = false;
    int currentSelection_ = Tilt;
    Vec3 arrowStartPos_;
};

}  // namespace velo
