/*
 * Collects a course and a rider's run while recording, and decides whether loaded bytes make a
 * level that can be played. Loading from a file or from memory goes through `Take`, which reads
 * into a separate level, tests it with `Unplayable` and moves it here only if both succeed.
 */
#include "game/replay/SavedLevel.h"

#include "platform/formats/FormatError.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr int kFirstHighway = 1000, kLastHighway = 1003;
constexpr int kLaneCount = 4;

}  // namespace

SavedLevel::SavedLevel(bool forRecording, velo::LevelType type) : levelType_(type) {
    if (!forRecording) return;
    recordingLength_ = -1;
    // Only a ghost reserves room for the rider's steps.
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
    // The later step must lie inside the run: with a length of 100, step 99 is the last that is
    // applied. While recording, the length of -1 rules out every step from 0 up.
    if (playbackPos2 < recordingLength_)
        motorcycleSnapshots_.LerpMotorcycleAtPlaybackPos(playbackPos1, playbackPos2, motorcycle);
}

bool SavedLevel::SaveToFile(const Path& filename, int trimPos) {
    recordingLength_ = trimPos;
    if (trimPos >= 0) motorcycleSnapshots_.Trim(trimPos);
    // The road is tested first because `Write` dereferences it.
    return highway_ && WriteFileAtomically(filename, Write());
}

bool SavedLevel::LoadFromFile(const Path& filename) {
    const std::optional<std::string> bytes = ReadFile(filename, kMaxFileBytes);
    // An empty `refusal` means success, so it serves as both the result and the reason.
    const std::optional<std::string> refusal = bytes ? Take(*bytes) : "it cannot be read";
    if (refusal) Log::Warning("REPLAY: the level file {} is refused: {}", filename.string(), *refusal);
    return !refusal;
}

std::optional<std::string> SavedLevel::Take(std::string_view bytes) {
    *this = {};
    // Read apart from this object, so bytes that fail halfway leave no half-filled level behind.
    SavedLevel level;
    try {
        level.Read(bytes);
    } catch (const FormatError& error) {
        return error.what();
    }
    if (const char* lacking = level.Unplayable()) return lacking;
    *this = std::move(level);
    return std::nullopt;
}

const char* SavedLevel::Unplayable() const {
    const auto inLane = [](const auto& record) { return record.laneNumber < kLaneCount; };
    // Relies on `Read` having returned normally, since that is what fills `highway_`.
    if (highway_->highwayNum < kFirstHighway || highway_->highwayNum > kLastHighway)
        return "it names no highway of the game";
    if (highway_->segmentNames.empty()) return "it has no road";
    if (cars_.empty() || hazards_.empty()) return "it has no traffic";
    if (!std::ranges::all_of(cars_, inLane) || !std::ranges::all_of(hazards_, inLane))
        return "a vehicle stands outside the lanes";
    const auto& [states, transforms] = motorcycleSnapshots_;
    const bool hasRider = !states.empty() && !transforms.empty() && !transforms.front().snapshots.empty();
    if (levelType_ != LevelType::WorldOnly && !hasRider) return "it has no rider";
    return nullptr;
}

}  // namespace velo
