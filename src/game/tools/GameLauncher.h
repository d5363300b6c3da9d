#pragma once

#include <memory>
#include <string>

#include "game/frame/GameType.h"
#include "game/frame/Script.h"
#include "game/replay/GhostReplayInfoManager.h"

namespace velo {

/// Starts a run of one kind, or of a named challenge, straight from a developer's scene: no title, no map. It does so
/// on its first frame, so a scene launches by instantiating one. A versus run waits for the backend's opponent and for
/// the download of their ghost, and stays in the scene when that fails.
class GameLauncher : public Script {
public:
    bool randomizeCharacter = false;  ///< Rides a random loadout of what the store sells.
    GameType gameType = GameType::Arcade;
    std::string challengeName;  ///< The challenge's key, for any type but `Arcade` and `Tutorial`.

private:
    void OnEnable() override;
    void OnStart() override { StartRoutine(Launch()); }

    void gotNewPlayerChallengeEvent(const std::shared_ptr<PlayerChallengeInfo>& c);
    void downloadGhostFinishedEvent(DownloadResult result);

    Routine Launch();
    static void RandomizeCharacter();
    static Routine PlayGameHelper(GameType gt);
};

/// Places an arcade rider on an endless highway and plays the start of a run that is not the first, so that the way
/// into a run can be watched alone.
class TransitionTester : public Script {
public:
    Ref<Object> playerStartTransform;

private:
    void OnStart() override;
};

}  // namespace velo
