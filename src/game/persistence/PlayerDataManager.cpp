/*
 * Creates, loads and saves the player's record. A load reads a file over the record of a new
 * player and makes the result live in one step, which also adds the default unlocks and tells the
 * listeners. A save passes over a clean record; for a dirty one it settles the play time, writes
 * the file, queues the cloud push or marks the cloud as behind, and clears the dirty marks last.
 */
#include "game/persistence/PlayerDataManager.h"

#include "game/frame/GameSettings.h"
#include "game/frame/TutorialState.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/SettingsManager.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

Path SaveFile() { return Folders::Data() / "Player.bsf"; }

// The save file is a .NET binary (NRBF) stream whose root is one string, the encrypted JSON that
// `SavePlayerToDisk` wrapped.
std::string Unwrap(std::string_view bytes) {
    ByteReader reader(bytes);
    return std::string(Nrbf::Stream(reader, {}).Root().AsString());
}

// Gives 1, 0 or -1: for 5 and 3 it is 1 - 0 = 1. A plain subtraction could overflow.
int Compare(auto a, auto b) { return (a > b) - (a < b); }

}  // namespace

void PlayerDataManager::OnEnable() {
    Listen(CVN::Cloud::loggedInEvent, &PlayerDataManager::OnLoggedIn);
    Listen(CVN::Cloud::updatedCoreFilesEvent, [this](bool) { RefreshChallenges(); });
}

PlayerSave PlayerDataManager::CreatePlayer() const {
    const GameSettings& defaults = *gameSettings;
    PlayerSave player;
    player.UnlockItems({defaults.defaultCharacter, defaults.defaultOutfit, defaults.defaultHelmet,
                        defaults.defaultMotorcycle, defaults.defaultPaintJob, defaults.defaultWheels,
                        defaults.defaultEngine});
    player.SetCharacter(defaults.defaultCharacter, defaults.defaultOutfit, defaults.defaultHelmet,
                        defaults.defaultMotorcycle, defaults.defaultPaintJob, defaults.defaultWheels,
                        defaults.defaultEngine);
    VerifyPlayer(player);
    if (!TutorialState::i().IsCompleted()) player.SetChallengePaths({GetTutorialPath().ToString()});
    return player;
}

void PlayerDataManager::VerifyPlayer(PlayerSave& player) const {
    player.UnlockItems(gameSettings->otherDefaultUnlockedItems);
}

void PlayerDataManager::LoadPlayer() {
    // Judged by the file's presence alone, because a file that cannot be read also ends in a new
    // player but does not count as none found.
    newLocalPlayerCreated_ = !FileExists(SaveFile());
    if (!newLocalPlayerCreated_) {
        if (std::optional<PlayerSave> saved = ReadPlayer(SaveFile())) {
            // This resets `cloudSecondsPlayed_`, so the play time can be noted only after it.
            MakeLive(std::move(*saved));
            // The last session may have left this record in the cloud as it stands.
            cloudSecondsPlayed_ = playerSave_.SecondsPlayed();
            return;
        }
        // Otherwise the next save would write over the unreadable file.
        KeepAside(SaveFile());
    }
    MakeLive(CreatePlayer());
}

bool PlayerDataManager::LoadPlayer(const Path& filePath) {
    std::optional<PlayerSave> saved = ReadPlayer(filePath);
    if (!saved) return false;
    newLocalPlayerCreated_ = false;
    MakeLive(std::move(*saved));
    return true;
}

std::optional<PlayerSave> PlayerDataManager::ReadPlayer(const Path& filePath) const {
    // A file that cannot be read, unwrapped, decrypted or parsed ends in the catch below, as a
    // warning and no record. The work is done on a separate record, so the live one never holds
    // half a load.
    try {
        const std::optional<std::string> bytes = ReadFile(filePath, kMaxJsonBytes);
        if (!bytes) throw FormatError(filePath.string() + " cannot be read");
        PlayerSave player = CreatePlayer();
        const bool plain = filePath.extension() == ".jsf";
        if (plain ? player.SetFromJson(*bytes) : player.SetFromEncryptedJson(Unwrap(*bytes))) return player;
        throw FormatError("the record is not a JSON object with keys");
    } catch (const std::exception& failure) {
        Log::Warning("Player loading exception {}", failure.what());
        return std::nullopt;
    }
}

void PlayerDataManager::MakeLive(PlayerSave player) {
    playerSave_ = std::move(player);
    cloudSecondsPlayed_ = kNoneSent;
    playerSave_.SetDeviceAttributes();
    VerifyPlayer(playerSave_);
    // Comes last, so that listeners get the record with its device attributes and default unlocks
    // in place.
    playerLoadedEvent.Raise(playerSave_, false);
}

bool PlayerDataManager::SavePlayer(bool syncToCloud) {
    if (!playerSave_.IsDirty()) return true;
    // Done before both writes, so that the file and the cloud get the same play time.
    playerSave_.CountAheadOf(cloudSecondsPlayed_);
    if (!SavePlayerToDisk(playerSave_)) return false;
    if (syncToCloud && SettingsManager::i()->UseCloudSave() && SavingRemote()) {
        PushPlayer(playerSave_);
    } else {
        // Once the dirty marks are cleared, nothing else would tell that these changes were not
        // sent.
        MarkCloudBehind();
    }
    // The push has copied the dirty keys by now, so they can go. A failed file write returns
    // earlier and keeps them for the next save.
    playerSave_.ClearDirty();
    return true;
}

bool PlayerDataManager::SavePlayerToDisk(const PlayerSave& player) const {
    std::string text;
    try {
        text = player.GetEncryptedJson();
    } catch (const std::invalid_argument&) {
        Log::Warning("The player cannot be saved: the settings hold an empty save key");
        return false;
    }
    return WriteFileAtomically(SaveFile(), Nrbf::Write(text));
}

// A dirty record goes to the file only, and the cloud is marked as behind, so that the next push
// sends it whole.
bool PlayerDataManager::SetAndSavePlayer(PlayerSave info) {
    playerSave_ = std::move(info);
    // Another record altogether, which keeps the play time that it was given.
    cloudSecondsPlayed_ = kNoneSent;
    return SavePlayer(false);
}

int PlayerDataManager::ComparePlayedSeconds(const PlayerSave& a, const PlayerSave& b) {
    return Compare(a.SecondsPlayed(), b.SecondsPlayed());
}

int PlayerDataManager::CompareUpdateTimes(const PlayerSave& a, const PlayerSave& b) {
    return Compare(a.GetLastUpdatedTime(), b.GetLastUpdatedTime());
}

ChallengePathSave PlayerDataManager::GetTutorialPath() {
    ChallengePathSave path;
    path.challengePathName = "Challenge Path 19";
    path.challenges = {"Tutorial-Basic", "Tutorial-Scorer"};
    path.rewards = {"25:GasCaps", "50:GasCaps", "TutorialChallengePathTable"};
    return path;
}

void PlayerDataManager::RefreshChallenges() {
    // The multi-run challenge is drawn first, so that the draw of paths knows which of the map's
    // paths it lies on.
    CheckForChallengeUpdates(false);
    CheckForChallengePathUpdates(false);
}

}  // namespace velo
