#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "game/frame/SingletonScript.h"
#include "game/persistence/ChallengePathSave.h"
#include "game/persistence/ChallengeSave.h"
#include "game/persistence/EventSave.h"
#include "game/persistence/PlayerSave.h"
#include "platform/net/Database.h"
#include "platform/system/Files.h"

namespace velo {

struct GameSettings;

/// Owns the one live `PlayerSave`, and is the only writer of its file and its cloud record. Whoever changes the record
/// only marks it dirty; whoever finishes a change calls `SavePlayer`.
class PlayerDataManager : public SingletonScript<PlayerDataManager> {
public:
    /// A record became live: at creation, again on the first frame, and after a merge. The flag says that a cloud copy
    /// with more play time replaced the local record.
    static inline Event<PlayerSave&, bool> playerLoadedEvent;
    static inline Event<> challengesUpdatedEvent;
    static inline Event<> eventsUpdatedEvent;

    std::shared_ptr<GameSettings> gameSettings;

    /// A load or a merge replaces all that it holds.
    PlayerSave& GetPlayer() { return playerSave_; }
    const std::string& GetSelectedCharacter() const { return playerSave_.SelectedCharacter(); }
    const std::string& GetSelectedMotorcycle() const { return playerSave_.SelectedMotorcycle(); }
    bool ItemIsUnlocked(std::string_view item) const { return playerSave_.HasUnlocked(item); }
    bool HasAtLeastUnlockLevel(int levelNum) const { return playerSave_.UnlockLevel() >= levelNum; }

    /// The last load found no save file.
    bool NewLocalPlayerCreated() const { return newLocalPlayerCreated_; }
    /// The last merge adopted a cloud copy with more play time.
    bool ImportedRemoteSave() const { return importedRemoteSave_; }
    /// A write to the cloud is under way.
    bool SavingPlayer() const { return pushPending_ || !writesInFlight_.empty(); }
    bool SavingRemote() const;

    /// The record of a new player.
    PlayerSave CreatePlayer() const;
    /// Unlocks what every player has.
    void VerifyPlayer(PlayerSave& player) const;

    /// Loads "Player.bsf". One that cannot be read is kept aside, and the player starts afresh.
    void LoadPlayer();
    /// Loads another file, which is plain JSON if its name ends in ".jsf". False, with the live record untouched, when
    /// it is missing or cannot be read.
    bool LoadPlayer(const Path& filePath);

    /// Writes a dirty record to its file and, if asked, allowed and signed in, to the cloud. False when the file could
    /// not be written: the old one then stands, and the record stays dirty.
    bool SavePlayer(bool syncToCloud);
    bool SavePlayerToDisk(const PlayerSave& player) const;
    bool SetAndSavePlayer(PlayerSave info);

    /// Reads the cloud record and merges it with the live one. Nothing is pushed before this has succeeded.
    void FetchPlayerData();
    /// Sends the changed keys, or the whole record when the cloud has missed something, at the end of the frame
    /// together with those of the frame's other saves.
    void PushPlayer(const PlayerSave& info);
    /// Replaces the cloud record with the live one.
    void PushLocalPlayer();

    /// 1 when `a` is ahead, -1 when `b` is, else 0.
    static int ComparePlayedSeconds(const PlayerSave& a, const PlayerSave& b);
    static int CompareUpdateTimes(const PlayerSave& a, const PlayerSave& b);

    // The progress of the challenges and events that the player holds. Other keys read as none and change nothing.
    std::vector<ChallengeSave> GetCurrentChallenges() const;
    /// Those that have not expired.
    std::vector<ChallengePathSave> GetCurrentChallengePaths() const;
    /// Expired or not.
    std::optional<ChallengePathSave> GetActiveChallengePath(const std::string& challengePathName) const;
    std::vector<EventSave> GetCurrentEvents() const;
    /// As a share of its target.
    float GetChallengeMultiRunCompletionAmount(const std::string& key) const;
    int GetPointsLeftForMultiRunChallenge(const std::string& key) const;
    int GetChallengeMultiRunProgress(const std::string& key) const;
    void SetMultiRunChallengeProgress(const std::string& key, int progress);
    std::optional<EventSave> GetEventSaveForEvent(const std::string& key) const;
    void SetEventProgress(const std::string& key, int score);

    /// The fixed path of the onboarding.
    static ChallengePathSave GetTutorialPath();
    // These two do nothing early in the onboarding. With `reset`, what is held is replaced too.
    /// Draws a multi-run challenge when none is held.
    void CheckForChallengeUpdates(bool reset);
    /// Drops expired paths, and draws new ones: the player holds one, and later two.
    void CheckForChallengePathUpdates(bool reset);
    bool HasMultiRunChallenge() const;
    /// The names of the map's paths that the held paths, and the held multi-run challenges, lie on.
    std::vector<std::string> GetUsedChallengePaths(bool includeChallengePaths, bool includeMRChallenges) const;

private:
    /// The signed-in player's place in the database.
    struct Account {
        std::string userId, gameCenterId, gameCenterTeamId, googlePlayId;
        bool fetching = false;
        bool fetched = false;

        std::string Node() const { return "players/" + userId; }
    };

    void OnCreate() override { LoadPlayer(); }
    void OnEnable() override;
    void OnStart() override { playerLoadedEvent.Raise(playerSave_, false); }
    void OnStep() override { playerSave_.KeepTime(); }
    void OnLateFrame() override { SendPendingPush(); }

    std::optional<PlayerSave> ReadPlayer(const Path& filePath) const;
    void MakeLive(PlayerSave player);

    void OnLoggedIn(bool userChanged, const std::string& userId, const std::string& gameCenterId,
                    const std::string& gameCenterTeamId, const std::string& googlePlayId);
    void ApplyAccount();
    void OnFetched(const Database::ReadResult& result);
    void Merge(PlayerSave cloud);
    /// The write that the frame's pushes asked for, of the live record.
    void SendPendingPush();
    /// Marks the cloud as missing what has been saved so far, until a whole write sent after now succeeds.
    void MarkCloudBehind();
    /// `keys` are those that the write sends; none for a whole write.
    Database::WriteCallback BeginCloudWrite(std::optional<PlayerSave::List> keys);
    void RefreshChallenges();
    void FinishRefresh();

    PlayerSave playerSave_;
    bool newLocalPlayerCreated_ = false;
    bool importedRemoteSave_ = false;
    /// Empty before a sign-in. Each sign-in makes a new one, which tells the replies to older ones apart.
    std::shared_ptr<Account> account_;
    /// A push failed or was skipped, so the dirty keys no longer tell all. It holds until a whole write numbered above
    /// `behindAfter_` succeeds.
    bool cloudIsBehind_ = false;
    uint64_t behindAfter_ = 0;
    uint64_t writesSent_ = 0;
    /// The keys of each write that has not been answered, by its number; none for a whole one. A later write carries
    /// them too, so that its play time never reaches the cloud without the changes of an earlier one that may fail.
    std::map<uint64_t, std::optional<PlayerSave::List>> writesInFlight_;
    /// What the frame's pushes have asked for so far.
    bool pushPending_ = false, pendingWhole_ = false;
    PlayerSave::List pendingKeys_;
    /// The most play time that the cloud's record may hold: that of the save file as the last session left it, of the
    /// record that the merge read, and of every write sent since. A save counts ahead of it, so that a change whose
    /// write fails, or is cut short by a quit, still wins the next merge instead of tying with an older cloud copy.
    static constexpr int kNoneSent = std::numeric_limits<int>::min();
    int cloudSecondsPlayed_ = kNoneSent;
};

}  // namespace velo
