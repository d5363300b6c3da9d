#include "game/tools/MapWorkshop.h"

#include "game/map/WorldMap.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/ui/Fader.h"

namespace velo {

Routine MapWorkshop::ShowHelper() {
    PlayerDataManager& players = *PlayerDataManager::i();
    if (resetChallenges) players.CheckForChallengePathUpdates(true);
    players.CheckForChallengeUpdates(false);
    // Keeps what the reset drew. Events are never drawn by the save, so they need no refresh here.
    players.CheckForChallengePathUpdates(false);
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    Fader::i()->Set(0);
    WorldMap::i()->Show();
}

void WorldMapTester::OnStart() { WorldMap::i()->Show(); }

}  // namespace velo
