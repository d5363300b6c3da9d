#pragma once

#include <memory>
#include <string>

#include "game/frame/SingletonScript.h"
#include "game/replay/CourseRecords.h"
#include "platform/system/Files.h"

namespace velo {

class Player;
class SavedLevel;

/// Records score challenges as ghosts, loads level files, and plays a loaded ghost on the opponent. A ghost has one
/// step for every two of the simulation.
class SavedLevelManager : public SingletonScript<SavedLevelManager> {
public:
    /// The player's last recording, or the opponent's that was downloaded last; and the archive in which it travels.
    static Path MatchFile();
    static Path MatchArchive();

    /// Starts to collect the course: call it before the highway is built.
    void Record();
    /// Starts to take the rider's steps as well. The texts are the rider's and the bike's loadouts.
    void RecordPlayer(std::string c, std::string s);
    void StopRecording();
    bool IsRecording() const { return recording_; }
    /// One was stopped, and can be saved.
    bool HasRecording() const { return hasRecording_; }

    // These do nothing unless it is recording.
    void SaveFirstSection(int highwayNum, const std::string& segmentName);
    void SaveSection(const std::string& segmentName);
    void SaveCar(const SerCar& car);
    void SaveHazard(const SerHazard& hazard);

    /// Writes the recording to `MatchFile` and, if asked, packs and uploads it. False when it could not be written.
    bool SaveRecording(bool upload, int score, const std::string& env);

    /// False for a file that is missing or is no playable level.
    bool LoadRecording(const Path& localFilePath);
    void SetGhost(std::shared_ptr<SavedLevel> ghost) { loadedLevel_ = std::move(ghost); }
    const std::shared_ptr<SavedLevel>& GetLoadedReplay() const { return loadedLevel_; }
    /// The file's name without its extension.
    const std::string& LoadedLevelName() const { return loadedLevelName_; }

    /// Plays the loaded ghost on `GameState::Opponent`.
    void Playback();
    bool IsPlaying() const { return playing_; }
    /// Stops playing and recording.
    void End() { playing_ = recording_ = false; }

private:
    /// After the riders: a step is recorded as they left it, and a ghost's placing overrides its own move.
    int Order() const override { return 10; }
    void OnStep() override;

    std::shared_ptr<SavedLevel> recordedGhost_, loadedLevel_;
    std::string loadedLevelName_;
    Ref<Player> ghostMotorcycle_;
    int recordedHalfSteps_ = 0, playedHalfSteps_ = 0;
    bool recording_ = false, recordingPlayer_ = false, hasRecording_ = false, playing_ = false;
};

}  // namespace velo
