#pragma once

#include <optional>

#include "game/replay/CourseRecords.h"
#include "game/replay/MotorcycleSnapshots.h"
#include "platform/system/Files.h"

namespace velo {

/// Stored as these numbers.
enum class LevelType { WorldOnly = 0, GhostReplay = 1 };

/// A ".zkr" file in memory: a fixed course and, in a ghost, one rider's run along it.
class SavedLevel {
public:
    static constexpr int versionNum = 60;
    static constexpr int stepsPerSecond = 25;
    static constexpr int maxBufferSize = stepsPerSecond * 300;  ///< The steps that a recording has room for.
    static constexpr size_t kMaxFileBytes = size_t{4} << 20;    ///< The longest ghost is about a quarter of this.

    /// To read a file into.
    SavedLevel() = default;
    SavedLevel(bool forRecording, velo::LevelType type);

    velo::LevelType LevelType() const { return levelType_; }
    /// Empty until the first section is saved.
    const std::optional<SerHighway>& GetHighway() const { return highway_; }
    const std::vector<SerCar>& GetCars() const { return cars_; }
    const std::vector<SerHazard>& GetHazards() const { return hazards_; }
    const SavedMotorcycleConfig& GetMotorcycleConfig() const { return motorcycleConfig_; }
    /// Without steps, unless this is a ghost.
    const MotorcycleSnapshots& GetSnapshots() const { return motorcycleSnapshots_; }
    /// The steps that the run lasted, which may be more than are stored; -1 while recording.
    int RecordingLength() const { return recordingLength_; }
    int GetLengthInSeconds() const { return recordingLength_ / stepsPerSecond; }

    /// Begins the road anew.
    void SaveFirstSection(int highwayId, std::string name) { highway_ = SerHighway{highwayId, 0, {std::move(name)}}; }
    /// Does nothing before the first.
    void SaveSection(std::string name);
    void SaveCar(SerCar car) { cars_.push_back(std::move(car)); }
    void SaveHazard(SerHazard hazard) { hazards_.push_back(std::move(hazard)); }
    void SetConfig(std::string character, std::string motorcycle);
    /// Of cars and hazards.
    void Clear();

    void SnapshotPlayer(int recordingPosition, const Player& player);
    /// Does nothing past the end of the run.
    void LerpMotorcycleAtPlaybackPos(int playbackPos1, int playbackPos2, Player& motorcycle) const;

    /// Keeps the first `trimPos` steps, or all of them when that is negative, and replaces the file whole. False when
    /// there is no road, or the file could not be written.
    bool SaveToFile(const Path& filename, int trimPos);
    /// False, with this left empty, unless the bytes are a whole level of this version with road, cars and hazards, a
    /// known highway, lanes that exist and finite numbers.
    bool LoadFromStream(std::string_view bytes) { return !Take(bytes); }
    /// The same, with a line in the log that says why a file was refused.
    bool LoadFromFile(const Path& filename);

private:
    std::string Write() const;
    /// Throws a `FormatError`.
    void Read(std::string_view bytes);
    /// Why the bytes are no playable level; nothing when they are one, and this now holds it.
    std::optional<std::string> Take(std::string_view bytes);
    /// What a level that was read whole lacks; null when nothing.
    const char* Unplayable() const;

    velo::LevelType levelType_ = velo::LevelType::WorldOnly;
    std::optional<SerHighway> highway_;
    std::vector<SerCar> cars_;
    std::vector<SerHazard> hazards_;
    SavedMotorcycleConfig motorcycleConfig_;
    MotorcycleSnapshots motorcycleSnapshots_;
    int currentPosition_ = 0;  ///< The step that the recorder took last.
    int recordingLength_ = 0;
};

}  // namespace velo
