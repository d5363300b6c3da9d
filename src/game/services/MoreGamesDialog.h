#pragma once

#include "game/ui/OneButtonDialog.h"

namespace velo {

/// The makers' other games, the game's own store page and the makers' page. A link leaves it open; only its cancel
/// button closes it.
class MoreGamesDialog : public OneButtonDialog {
public:
    static constexpr const char* kPath = "Dialogs/Dialog (More Games)";

    MoreGamesDialog();

    void Show() override;

    void Game1Pressed(DialogOld& dialog);
    void Game2Pressed(DialogOld& dialog);
    void RateUsPressed(DialogOld& dialog);
    void TwitterPressed(DialogOld& dialog);
};

}  // namespace velo
