#pragma once

#include "game/replay/GhostRecords.h"

namespace velo {

class Player;

/// The steps of one ghost. In one that was read from a file, the lists may differ in length from each other and from
/// the level's `RecordingLength`, so check every index.
struct MotorcycleSnapshots {
    MotorcycleSnapshots() = default;
    /// Blank steps for a whole recording, so that none is allocated during the run.
    explicit MotorcycleSnapshots(int buffer)
        : snapshots(buffer), transformSnapshots{{std::vector<SavedState>(buffer)}} {}

    /// Drops the steps from `length` on.
    void Trim(size_t length) {
        snapshots.resize(std::min(length, snapshots.size()));
        for (auto& [poses] : transformSnapshots) poses.resize(std::min(length, poses.size()));
    }

    void Snapshot(int recordingPosition, const Player& motorcycle);
    /// Puts the ghost between two steps.
    void LerpMotorcycleAtPlaybackPos(int playbackPos1, int playbackPos2, Player& player) const;

    std::vector<SavedMotorcycleState> snapshots;
    std::vector<TransformSnapshot> transformSnapshots;  ///< The recorder keeps one: the rider's root.

    bool operator==(const MotorcycleSnapshots&) const = default;
};

}  // namespace velo
