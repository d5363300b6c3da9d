#pragma once

#include "game/ui/Dialog.h"

namespace velo {

class LeaderboardScrollingItem;

/// The best arcade runs on this device.
class LocalScoresDialog : public Dialog {
public:
    static constexpr std::string_view kPath = "Dialogs/Dialog (Local Scores)";

    std::vector<Ref<LeaderboardScrollingItem>> rows;
    Ref<Object> emptyNote;  ///< Stands in for the rows until there is a score.

    void Show() override;
    void DonePressed();
};

}  // namespace velo
