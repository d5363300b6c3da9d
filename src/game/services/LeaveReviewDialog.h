#pragma once

#include "game/ui/Dialog.h"

namespace velo {

/// Asks from the title for a review on the game's store page.
class LeaveReviewDialog : public Dialog {
public:
    static constexpr const char* kPath = "Dialogs/Dialog (Leave Review)";

    void LeaveReviewPressed();
    void NoPressed();
};

}  // namespace velo
