#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/scoring/ChallengeType.h"
#include "platform/formats/Json.h"
#include "platform/system/DateTime.h"

namespace velo {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// All that lasts of one player. It knows nothing of files or the network: see `PlayerDataManager`. A setter notes the
/// stored keys that it changed, so that the cloud copy can be updated key by key, and stamps the time.
class PlayerSave {
public:
    using List = std::vector<std::string>;

    static constexpr int PlayerVersionNum = 210;
    static constexpr int GameVersionNum = 220;

    PlayerSave();

    // Who and where. These setters mark nothing.

    const std::string& Key() const { return key_; }
    const std::string& Name() const { return name_; }
    const std::string& GameCenterID() const { return gameCenterId_; }
    const std::string& GameCenterTeamID() const { return gameCenterTeamId_; }
    const std::string& GooglePlayID() const { return googlePlayId_; }
    std::string MessagingToken() const { return messagingToken_.value_or(""); }
    void SetKey(std::string key) { key_ = std::move(key); }
    void SetName(std::string name) { name_ = std::move(name); }
    void SetGameCenterID(std::string id, std::string teamId);
    void SetGooglePlayID(std::string id) { googlePlayId_ = std::move(id); }
    void SetMessagingToken(std::string token) { messagingToken_ = std::move(token); }

    int SaveVersion() const { return saveVersion_; }
    int GameVersion() const { return gameVersion_; }
    std::string LastBundleVersion() const { return lastBundleVersion_.value_or(""); }
    std::string LastDeviceName() const { return lastDeviceName_.value_or(""); }
    std::string LastOSName() const { return lastOSName_.value_or(""); }
    /// Notes this build and machine. That travels with the next change, and is none itself.
    void SetDeviceAttributes();

    // Time.

    const std::string& CreationTime() const { return creationTime_; }
    const std::string& LastUpdateTimeUTC() const { return lastUpdateTimeUTC_; }
    std::string LastChallengeUpdateTime() const { return lastChallengeUpdateTime_.value_or(""); }
    /// In local time.
    DateTime GetLastUpdatedTime() const;
    DateTime GetLastChallengeUpdateTime() const;
    bool IsNewerTime(std::string_view time) const;
    /// Starts at -1. Whichever of the local and the cloud record has more is the one that is kept.
    int SecondsPlayed() const { return secondsPlayed_; }
    /// Travels with the next change, and is none itself.
    void AddSecondsPlayed(int seconds);
    /// Counts the running frame or step as played. Whole seconds are folded in at the next change.
    void KeepTime();
    /// Makes the play time more than `seconds`, if it is not already, so that this record wins a merge against one
    /// that has `seconds`. The seconds counted ahead are paid back out of the play time still to be folded in, so the
    /// total keeps to the time played.
    void CountAheadOf(int seconds);

    /// Midnight of the next such day, in local time: a week ahead when it is today.
    static DateTime NextDate(DayOfWeek day);
    /// Seconds.
    static double WeeklyLeaderboardTimeLeft();

    // Currencies, which `CurrencyManager` and `BoostManager` change.

    int GasCaps() const { return gasCaps_; }
    int EngineParts() const { return engineParts_; }
    int Keys() const { return keys_; }
    /// Whole tanks and the filled part of the one in use.
    float Boosts() const { return boosts_; }
    void SetGasCaps(int gasCaps) { Change("gasCaps", gasCaps_, gasCaps); }
    void SetEngineParts(int engineParts) { Change("engineParts", engineParts_, engineParts); }
    void SetKeys(int keys) { Change("keys", keys_, keys); }
    void SetBoosts(float boosts) { Change("boosts", boosts_, boosts); }

    // Items. Keys are compared exactly, and the selections are `ConfiguredItem` texts.

    const List& UnlockedItems() const { return unlockedItems_; }
    bool HasUnlocked(std::string_view item) const;
    void UnlockItem(const std::string& item) { UnlockItems({item}); }
    void UnlockItems(const List& items);
    void SetUnlockedItems(List items) { Change("unlockedItems", unlockedItems_, std::move(items)); }
    int UnlockLevel() const { return unlockLevel_; }
    void SetUnlockLevel(int level, int maxUnlockLevel);
    const std::string& SelectedCharacter() const { return selectedCharacter_; }
    const std::string& SelectedMotorcycle() const { return selectedMotorcycle_; }
    void SetCharacter(const std::string& character, const std::string& outfit, const std::string& helmet,
                      const std::string& motorcycle, const std::string& paintJob, const std::string& wheels,
                      const std::string& engine);

    // The career. The lists hold the texts of `ChallengeSave`, `ChallengePathSave` and `EventSave`.

    const List& CurrentChallenges() const { return currentChallenges_; }
    /// Also forgets which challenges were completed.
    void SetChallenges(List challenges);
    const List& CompletedChallenges() const { return completedChallenges_; }
    bool CompletedChallenge(std::string_view key) const;
    void CompleteChallenge(const std::string& key, ChallengeType type);
    /// Losses are not recorded.
    void LoseChallenge(const std::string& /*key*/, ChallengeType) {}
    int ChallengeMultiRunProgress() const { return challengeMultiRunProgress_; }
    void SetMultiRunChallengeProgress(int progress) {
        Change("challengeMultiRunProgress", challengeMultiRunProgress_, progress);
    }

    const List& CurrentChallengePaths() const { return currentChallengePaths_; }
    void SetChallengePaths(List paths) { Change("currentChallengePaths", currentChallengePaths_, std::move(paths)); }
    /// Moves the path on to the step after `currentNum`, or after its own position when that is -1.
    void CompleteChallengePathChallenge(const std::string& challengePathName, int currentNum);
    void RemoveChallengePath(const std::string& challengePathName);

    const List& CurrentEvents() const { return currentEvents_; }
    void SetEvents(List events) { Change("currentEvents", currentEvents_, std::move(events)); }
    /// It becomes the last event.
    void RemoveEvent(const std::string& eventKey);
    std::string LastEvent() const { return lastEvent_.value_or(""); }
    void SetLastEvent(std::string eventKey) { Change("lastEvent", lastEvent_, std::move(eventKey)); }

    int PlayerVersusSkill() const { return playerVersusSkill_; }
    int PlayerVersusWins() const { return playerVersusWins_; }
    int PlayerVersusLosses() const { return playerVersusLosses_; }
    void SetPlayerVersusSkill(int skill, bool didWin);
    int MapRewardBoxProgress() const { return mapRewardBoxProgress_; }

    // What has yet to be written. A new record is fully dirty.

    bool IsDirty() const { return isDirty_; }
    /// The next cloud write has to replace the whole record.
    bool IsFullyDirty() const { return isFullyDirty_; }
    /// In the order they were first marked.
    const List& DirtyKeys() const { return dirtyKeys_; }
    void SetDirtyKey(std::string_view key);
    /// Marks the record dirty, stamps the time and folds in the time played.
    void UpdateTime();
    void MakeFullyDirty() { isDirty_ = isFullyDirty_ = true; }
    void ClearDirty();

    // The stored form. Reading leaves the fields of absent keys and the dirty state as they are.

    Json GetDictValues() const;
    /// "" for a key that the stored form leaves out.
    Json GetObjectForKey(const std::string& key) const;
    std::string GetJson() const;
    /// The dirty keys alone.
    std::string GetChangesJson() const { return GetChangesJson(dirtyKeys_); }
    /// The given keys alone, in their order.
    std::string GetChangesJson(const List& keys) const;
    std::string GetEncryptedJson() const;
    void SetFromDictionary(const Json& values);
    void SetFromDataSnapshot(const Json& snapshot);
    /// False, with nothing changed, unless the text is a JSON object with keys.
    bool SetFromJson(std::string_view json);
    /// Throws what `Encryptx` throws.
    bool SetFromEncryptedJson(std::string_view text);

private:
    using OptionalText = std::optional<std::string>;  ///< Stored as null until it is set.

    template <class Field, class Value>
    void Change(std::string_view key, Field& field, Value&& value) {
        field = std::forward<Value>(value);
        SetDirtyKey(key);
        UpdateTime();
    }
    void ReadAllButLists(const Json& values);

    std::string key_, name_, gameCenterId_, gameCenterTeamId_, googlePlayId_, gangId_;
    OptionalText messagingToken_, lastBundleVersion_, lastDeviceName_, lastOSName_;
    int saveVersion_ = PlayerVersionNum;
    int gameVersion_ = GameVersionNum;

    std::string creationTime_;  ///< Local time.
    std::string lastUpdateTimeUTC_;
    OptionalText lastChallengeUpdateTime_;
    int secondsPlayed_ = -1;
    /// Seconds that are not yet in `secondsPlayed_`; below 0 while seconds counted ahead are being paid back.
    float timeElapsed_ = 0;

    int gasCaps_ = 0, engineParts_ = 0, keys_ = 0;
    float boosts_ = 3;

    List unlockedItems_;
    int unlockLevel_ = 0;
    std::string selectedCharacter_, selectedMotorcycle_;

    List currentChallenges_, completedChallenges_, currentChallengePaths_, currentEvents_;
    OptionalText lastEvent_;
    int challengeMultiRunProgress_ = 0;
    int playerVersusSkill_ = 0, playerVersusWins_ = 0, playerVersusLosses_ = 0;
    int mapRewardBoxProgress_ = 0;

    bool isDirty_ = true;
    bool isFullyDirty_ = true;
    List dirtyKeys_;
};

}  // namespace velo
