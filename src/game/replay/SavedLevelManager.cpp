#include "game/replay/SavedLevelManager.h"

#include "game/frame/GameState.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "game/rider/Player.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {

Path SavedLevelManager::MatchFile() { return Folders::Data() / "PlayerMatch.zkr"; }

Path SavedLevelManager::MatchArchive() { return Folders::Data() / "PlayerMatch.zip"; }

void SavedLevelManager::Record() {
    recordedGhost_ = std::make_shared<SavedLevel>(true, LevelType::GhostReplay);
    recording_ = true;
    playing_ = recordingPlayer_ = hasRecording_ = false;
    recordedHalfSteps_ = 0;
}

void SavedLevelManager::RecordPlayer(std::string c, std::string s) {
    recordedGhost_->SetConfig(std::move(c), std::move(s));
    recordingPlayer_ = true;
}

void SavedLevelManager::StopRecording() {
    recording_ = recordingPlayer_ = false;
    hasRecording_ = true;
}

void SavedLevelManager::SaveFirstSection(int highwayNum, const std::string& segmentName) {
    if (recording_) recordedGhost_->SaveFirstSection(highwayNum, segmentName);
}

void SavedLevelManager::SaveSection(const std::string& segmentName) {
    if (recording_) recordedGhost_->SaveSection(segmentName);
}

void SavedLevelManager::SaveCar(const SerCar& car) {
    if (recording_) recordedGhost_->SaveCar(car);
}

void SavedLevelManager::SaveHazard(const SerHazard& hazard) {
    if (recording_) recordedGhost_->SaveHazard(hazard);
}

bool SavedLevelManager::SaveRecording(bool upload, int score, const std::string& env) {
    if (!recordedGhost_->SaveToFile(MatchFile(), recordedHalfSteps_ / 2)) {
        Log::Warning("could not write the ghost to {}", MatchFile().string());
        return false;
    }
    if (upload && !CVN::Cloud::i()->debugSettings.dontUploadGhosts) {
        // The archive is where a downloaded opponent's ghost was, so that opponent must be fetched again.
        GhostReplayInfoManager::i()->ForgetLoadedChallenge();
        if (ZipArchiveExtensions::CreateFromFile(MatchArchive(), MatchFile()) && CVN::Cloud::i()->LoggedIn())
            GhostReplayInfoManager::i()->UploadGhost(PlayerDataManager::i()->GetPlayer(), score, env, MatchArchive());
    }
    return true;
}

bool SavedLevelManager::LoadRecording(const Path& localFilePath) {
    auto level = std::make_shared<SavedLevel>();
    if (!level->LoadFromFile(localFilePath)) return false;
    loadedLevel_ = std::move(level);
    loadedLevelName_ = localFilePath.stem();
    return true;
}

void SavedLevelManager::Playback() {
    playing_ = true;
    // The recorder takes its first step on the second physics step after it starts, so that step holds the rider as
    // it was two steps into its run. The ghost shows it as late, riding the first step on its own, and so stays as far
    // ahead of the rider, who starts with it, as the recording's rider was of the start.
    playedHalfSteps_ = -1;
    ghostMotorcycle_ = GameState::i().Opponent;
}

void SavedLevelManager::OnStep() {
    const Player* rider = GameState::i().Player;
    if (recording_ && recordingPlayer_ && rider && ++recordedHalfSteps_ % 2 == 0) {
        recordedGhost_->SnapshotPlayer(recordedHalfSteps_ / 2 - 1, *rider);
    }
    // Each stored step is shown as it is, and then half way to the next.
    if (playing_ && ghostMotorcycle_ && playedHalfSteps_ / 2 < loadedLevel_->RecordingLength()) {
        if (playedHalfSteps_ >= 0) {
            loadedLevel_->LerpMotorcycleAtPlaybackPos(playedHalfSteps_ / 2, (playedHalfSteps_ + 1) / 2,
                                                      *ghostMotorcycle_);
        }
        ++playedHalfSteps_;
    }
}

}  // namespace velo
