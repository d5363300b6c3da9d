/*
 * Shows the hint with its pictures, and finds it due when accelerometer input is off and the stamp
 * lookup gives -1.
 */
#include "game/rider/TouchControlsUI.h"

#include "game/persistence/SettingsManager.h"
#include "game/persistence/TimestampManager.h"

namespace velo {

void TouchControlsUI::Show() {
    Owner().SetActive(true);
    Owner().SetChildrenActive(true);
}

bool TouchControlsUI::ShouldShow() const {
    return !SettingsManager::i()->UseAccelerometerInput() &&
           TimestampManager::i()->SecondsSinceStamp(kShownStamp) == -1;
}

}  // namespace velo
