#pragma once

#include <vector>

#include "game/frame/GameType.h"
#include "game/frame/Script.h"

namespace velo {

/// The banner at the top of the end screen, and the trophies that pop in beside it after a win.
class EndGameHeaderGroup : public Script {
public:
    Ref<Object> challengeWinImage, challengeLoseImage, arcadeImage, pvpWinImage, pvpLoseImage;
    std::vector<Ref<Object>> trophyGroups;

    void Show(GameType gameType, bool didWin);
    void Hide();
    void ShowTrophy();

private:
    Routine SlideInHelper();
};

}  // namespace velo
