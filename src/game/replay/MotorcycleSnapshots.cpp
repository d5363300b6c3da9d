/*
 * Records a rider's state and pose step by step, and plays such a recording back onto a ghost.
 * `Snapshot` writes one step into lists allocated beforehand; `LerpMotorcycleAtPlaybackPos` reads
 * two steps and sets the ghost midway between them, first its state, then its pose.
 */
#include "game/replay/MotorcycleSnapshots.h"

#include "engine/physics/Rigidbody.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/scoring/ScoreManager.h"
#include "platform/system/Log.h"

namespace velo {

void MotorcycleSnapshots::Snapshot(int recordingPosition, const Player& motorcycle) {
    // A full recording drops further steps instead of growing. One check serves both lists,
    // because the buffer constructor and `Trim` keep them equally long.
    if (recordingPosition >= std::ssize(snapshots)) return;
    snapshots[recordingPosition] = {.turnValue = motorcycle.TurnValue(),
                                    .velocity = motorcycle.GhostRigidbody()->velocity,
                                    .speed = motorcycle.Speed(),
                                    .points = GameState::i().PlayerScore,
                                    .alive = motorcycle.IsAlive(),
                                    .isBraking = motorcycle.isBraking,
                                    .isBoosting = motorcycle.isBoosting};
    transformSnapshots.front().snapshots[recordingPosition] = SavedState::Of(motorcycle.Owner());
}

// The caller must pass `playbackPos1` no greater than `playbackPos2`, since the upper bound is
// tested on the second alone.
void MotorcycleSnapshots::LerpMotorcycleAtPlaybackPos(int playbackPos1, int playbackPos2, Player& player) const {
    if (playbackPos1 < 0) return;
    if (playbackPos2 < std::ssize(snapshots)) {
        const SavedMotorcycleState &first = snapshots[playbackPos1], &second = snapshots[playbackPos2];
        const bool alive = first.alive && second.alive;
        player.GhostCrash(alive);
        // The fixed 0.5 gives the midpoint: speeds 10 and 14 become 12. Flags cannot be blended,
        // so they come from the earlier step.
        player.SetSpeed(Lerp(first.speed, second.speed, 0.5f));
        player.GhostTurn(Lerp(first.turnValue, second.turnValue, 0.5f));
        player.isBraking = first.isBraking;
        player.isBoosting = first.isBoosting;
        ScoreManager::i()->SetOpponentScore(second.points);
        // A crashed ghost is left to its crash.
        if (!alive) return;
    } else {
        Log::Info("playback pos is greater then snapshots: {} {}", snapshots.size(), playbackPos2);
    }
    // The pose list is checked by its own length, so poses can still play after the state list has
    // run out.
    if (transformSnapshots.empty() || playbackPos2 >= std::ssize(transformSnapshots.front().snapshots)) return;
    const std::vector<SavedState>& poses = transformSnapshots.front().snapshots;
    const SavedState &first = poses[playbackPos1], &second = poses[playbackPos2];
    player.SetTransform(Lerp(first.localPosition, second.localPosition, 0.5f),
                        Slerp(first.localRotation, second.localRotation, 0.5f));
}

}  // namespace velo
