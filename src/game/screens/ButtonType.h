#pragma once

namespace velo {

/// What an item of the title's menu does.
enum class ButtonType {
    NewGame = 0,
    Store = 1,
    LocalScores = 2,
    Singleplayer = 3,
    PoliceOutrun = 4,
    Multiplayer = 5,
    MoreGames = 6,
    FindMatch = 7,
    PlayFriend = 8,
    Quit = 9,
};

}  // namespace velo
