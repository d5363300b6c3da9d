#pragma once

#include "game/ui/Dialog.h"

namespace velo {

/// Asks at the end of a run what the player makes of the game: a mail to the makers, a rating in the store, or
/// neither. Every answer closes it.
class RateUsDialog : public Dialog {
public:
    static constexpr const char* kPath = "Dialogs/Dialog (Rate Us)";

    void Game1Pressed();
    void Game2Pressed();
    void CloseDialogEvent();

    /// The game's page in the store.
    static void ShowRating();
};

}  // namespace velo
