#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/frame/SingletonScript.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "platform/net/HttpCall.h"
#include "platform/system/Files.h"

namespace velo {

class PlayerSave;

enum class UploadStatus { Idle = 0, CheckingIfShouldUpload = 1, UploadingGhost = 2, Done = 3 };
enum class DownloadStatus { Idle = 0, DownloadingGhost = 1, Done = 2 };
enum class DownloadResult { Failed = 0, Finished = 1 };
enum class UploadResult { Failed = 0, UploadNotNeeded = 1, Uploaded = 2 };

/// The client of the backend's ghosts: picks another player's ghost near the player's skill, downloads its file, and
/// offers the player's own runs to others.
class GhostReplayInfoManager : public SingletonScript<GhostReplayInfoManager> {
public:
    static inline Event<DownloadResult> downloadGhostFinishedEvent;
    static inline Event<UploadResult> uploadGhostFinishedEvent;

    /// Asks for an opponent for `p`, whom `PlayerChallengeInfoManager` then holds.
    void GetNewGhostInfo(const PlayerSave& p);
    /// Offers the packed ghost at `localFilePath`, of a run that scored `score` on the highway `environment`. The
    /// session's token signs it unless another player's own `token` is given, as for the backend workshop's test
    /// players.
    void UploadGhost(const PlayerSave& p, int score, const std::string& environment, const Path& localFilePath,
                     std::string token = {});
    /// Fetches the opponent's ghost to `filePath`, after any download that is running.
    void DownloadGhostReplay(std::shared_ptr<PlayerChallengeInfo> downloadPlayerChallengeInfo, const Path& filePath);
    /// The opponent in a reply of the select query: null unless its ghost is present, its path safe, and it is not the
    /// asker, `playerKey`.
    static std::shared_ptr<PlayerChallengeInfo> ReadGhostInfo(const HttpReply& answer, const std::string& playerKey);
    /// The file of the loaded opponent is about to be overwritten.
    void ForgetLoadedChallenge() { currentLoadedChallenge_.reset(); }

    bool IsDownloading() const { return downloadStatus_ == DownloadStatus::DownloadingGhost; }
    DownloadResult DResult() const { return downloadResult_; }
    UploadStatus GetUploadStatus() const { return uploadStatus_; }
    const std::shared_ptr<PlayerChallengeInfo>& CurrentLoadedChallenge() const { return currentLoadedChallenge_; }
    bool Fetching() const { return fetching_; }
    float DownloadProgress() const { return downloadProgress_; }

private:
    struct Download {
        std::shared_ptr<PlayerChallengeInfo> info;
        Path filePath;
    };

    void OnFrame() override;

    Routine GetNewGhostInfoHelper(std::string playerKey, int stars);
    Routine UploadGhostHelper(std::string metadata, std::string playerKey, int skillLevel, Path localFilePath,
                              std::string token);
    void StartDownload(Download download);
    void FinishDownload(const HttpReply& reply);
    void UploadFailed() { uploadGhostFinishedEvent.Raise(UploadResult::Failed); }
    /// With the session's token, or with `token` when one is given, where it may go.
    HttpRequest Request(std::string url, const std::string& token = {}) const;

    UploadStatus uploadStatus_ = UploadStatus::Idle;
    DownloadStatus downloadStatus_ = DownloadStatus::Idle;
    DownloadResult downloadResult_ = DownloadResult::Failed;
    float downloadProgress_ = 0;  ///< Percent.
    std::shared_ptr<PlayerChallengeInfo> currentLoadedChallenge_;
    bool fetching_ = false;
    bool downloadFinished_ = false;  ///< Raised as an event on the next frame.

    std::unique_ptr<HttpCall> downloadCall_;
    Download downloading_;
    std::optional<Download> nextDownload_;
};

/// A step of a storage path as the backend names it: no "/", "\" or "..", and not empty.
bool SafeStorageName(const std::string& name);
/// The text with each character outside ASCII as "?".
std::string AsciiOnly(std::string_view utf8);

}  // namespace velo
