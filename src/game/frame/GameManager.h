#pragma once

#include <string>

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"

namespace velo {

/// Starts, follows and ends runs.
// TODO(#4): all but the events and the words for game types.
class GameManager : public SingletonScript<GameManager> {
public:
    /// With whether this is the first run since the scene loaded.
    static inline Event<GameType, bool> newGameEvent;
    static inline Event<GameType, EndGameType> endGameEvent;

    /// The words of the content files. Types without one of their own are "arcade", and so is any unknown word.
    static std::string TypeToStr(GameType type);
    static GameType StrToType(std::string_view word);
};

}  // namespace velo
