#include "game/replay/SavedLevel.h"

#include "platform/formats/FormatError.h"

namespace velo {
namespace {

constexpr int kFirstHighway = 1000, kLastHighway = 1003;
constexpr int kLaneCount = 4;

}  // namespace

SavedLevel::SavedLevel(bool forRecording, velo::LevelType type) : levelType_(type) {
    if (!forRecording) return;
    recordingLength_ = -1;
    if (type == LevelType::GhostReplay) motorcycleSnapshots_ = MotorcycleSnapshots(maxBufferSize);
}

void SavedLevel::SaveSection(std::string name) {
    if (highway_) highway_->segmentNames.push_back(std::move(name));
}

void SavedLevel::SetConfig(std::string character, std::string motorcycle) {
    motorcycleConfig_ = {std::move(character), std::move(motorcycle)};
}

void SavedLevel::Clear() {
    cars_.clear();
    hazards_.clear();
}

void SavedLevel::SnapshotPlayer(int recordingPosition, const Player& player) {
    currentPosition_ = recordingPosition;
    motorcycleSnapshots_.Snapshot(recordingPosition, player);
}

void SavedLevel::LerpMotorcycleAtPlaybackPos(int playbackPos1, int playbackPos2, Player& motorcycle) const {
    if (playbackPos2 < recordingLength_)
        motorcycleSnapshots_.LerpMotorcycleAtPlaybackPos(playbackPos1, playbackPos2, motorcycle);
}

bool SavedLevel::SaveToFile(const Path& filename, int trimPos) {
    recordingLength_ = trimPos;
    if (trimPos >= 0) motorcycleSnapshots_.Trim(trimPos);
    return highway_ && WriteFileAtomically(filename, Write());
}

bool SavedLevel::LoadFromStream(std::string_view bytes) {
    *this = {};
    SavedLevel level;
    try {
        level.Read(bytes);
    } catch (const FormatError&) {
        return false;
    }
    if (!level.IsPlayable()) return false;
    *this = std::move(level);
    return true;
}

bool SavedLevel::IsPlayable() const {
    const auto inLane = [](const auto& record) { return record.laneNumber < kLaneCount; };
    const bool hasRoad = highway_->highwayNum >= kFirstHighway && highway_->highwayNum <= kLastHighway &&
                         !highway_->segmentNames.empty();
    const bool hasTraffic = !cars_.empty() && !hazards_.empty() && std::ranges::all_of(cars_, inLane) &&
                            std::ranges::all_of(hazards_, inLane);
    const auto& [states, transforms] = motorcycleSnapshots_;
    const bool hasRider = !states.empty() && !transforms.empty() && !transforms.front().snapshots.empty();
    return hasRoad && hasTraffic && (levelType_ == LevelType::WorldOnly || hasRider);
}

}  // namespace velo
