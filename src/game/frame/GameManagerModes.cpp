/*
 * Answers questions about the current run from GameState's type and the current challenge. Nothing
 * is cached, so the answers hold for a new run only after NewGame has set the type.
 */
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"

namespace velo {

bool GameManager::SingleplayerGame() { return IsSinglePlayer(GameState::i().GameType); }

bool GameManager::PvPGame() { return GameState::i().PlayerMatch(); }

bool GameManager::TutorialGame() { return GameState::i().GameType == GameType::Tutorial; }

bool GameManager::ModeUsesNewSpawning() {
    const GameType type = GameState::i().GameType;
    return type == GameType::ChallengeScore || type == GameType::Event || PvPGame() || TutorialGame();
}

bool GameManager::ModeUsesPowerUps() {
    // A current challenge decides alone, by its target type; the game type counts only when there
    // is none.
    if (const auto& challenge = ChallengeManager::i()->CurrentChallenge()) {
        return ChallengeManager::SupportsMultiplier(challenge->targetType);
    }
    return SingleplayerGame() && !TutorialGame() && GameState::i().GameType != GameType::ChallengeSurvivor;
}

// An arcade run without a challenge qualifies through the second test alone.
bool GameManager::ModeUsesBoostPowerUp() { return ModeUsesNewSpawning() || !ChallengeManager::i()->CurrentChallenge(); }

}  // namespace velo
