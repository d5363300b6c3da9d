/*
 * Converts the player record to and from JSON: as plain text, as AES-encrypted text or as chosen
 * keys alone. Writing starts at `GetDictValues`, from which the full text, the encrypted text and
 * single keys are all taken, so a new stored field needs a line there as well as one where it is
 * read. Reading takes either a dictionary or a snapshot; both share `ReadAllButLists` and differ
 * in how they treat the lists.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/Encryptx.h"
#include "game/persistence/JsonFields.h"
#include "game/persistence/PlayerSave.h"
#include "platform/system/Config.h"

namespace velo {
namespace {

using CVN::Cloud;

// Writing and reading share this key, so a save can be read only under the setting it was written
// with.
std::string EncryptKey() { return Config::Text("cipher.saveKey"); }

// Null means never set, which keeps it apart from a text that was set to "".
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

/// The database drops an empty object, so an empty list is stored as "".
Json StoredList(const PlayerSave::List& list) { return list.empty() ? Json("") : Cloud::StringListToIndexMap(list); }

}  // namespace

Json PlayerSave::GetDictValues() const {
    Json values;
    values["messagingToken"] = TextOrNull(messagingToken_);
    values["creationTime"] = creationTime_;
    // The constants are written, not `saveVersion_` and `gameVersion_`, so a record read with
    // older numbers is stored under the current ones.
    values["saveVersion"] = PlayerVersionNum;
    values["gameVersion"] = GameVersionNum;
    PutUnlessEmpty(values, "name", name_);
    PutUnlessEmpty(values, "gameCenterId", gameCenterId_);
    PutUnlessEmpty(values, "gameCenterTeamId", gameCenterTeamId_);
    PutUnlessEmpty(values, "googlePlayId", googlePlayId_);
    PutUnlessEmpty(values, "gangId", gangId_);
    values["secondsPlayed"] = secondsPlayed_;
    values["lastUpdateTimeUTC"] = lastUpdateTimeUTC_;
    values["lastBundleVersion"] = TextOrNull(lastBundleVersion_);
    values["lastDeviceName"] = TextOrNull(lastDeviceName_);
    values["lastOSName"] = TextOrNull(lastOSName_);
    values["gasCaps"] = gasCaps_;
    values["boosts"] = FormatNumber(boosts_, 2);
    values["engineParts"] = engineParts_;
    values["keys"] = keys_;
    // Joined into one text, so an item must not contain a comma: it could not be told from two
    // items.
    PutUnlessEmpty(values, "unlockedItems", Join(unlockedItems_, ","));
    values["unlockLevel"] = unlockLevel_;
    values["selectedCharacter"] = selectedCharacter_;
    values["selectedMotorcycle"] = selectedMotorcycle_;
    values["lastChallengeUpdateTime"] = TextOrNull(lastChallengeUpdateTime_);
    values["challengeMultiRunProgress"] = challengeMultiRunProgress_;
    // These two lists are left out when empty, while the paths and events below are stored as "".
    // Among the changed keys the difference vanishes: `GetObjectForKey` turns the missing key into
    // "", so a list that was emptied still shows up as a change.
    if (!currentChallenges_.empty()) values["currentChallenges"] = StoredList(currentChallenges_);
    if (!completedChallenges_.empty()) values["completedChallenges"] = StoredList(completedChallenges_);
    values["currentChallengePaths"] = StoredList(currentChallengePaths_);
    values["currentEvents"] = StoredList(currentEvents_);
    values["lastEvent"] = TextOrNull(lastEvent_);
    values["playerVersusSkill"] = playerVersusSkill_;
    values["playerVersusWins"] = playerVersusWins_;
    values["playerVersusLosses"] = playerVersusLosses_;
    values["mapRewardBoxProgress"] = mapRewardBoxProgress_;
    return values;
}

// A stored null stays null; only a missing key becomes "". Each call builds the whole dictionary
// anew.
Json PlayerSave::GetObjectForKey(const std::string& key) const { return GetDictValues().value(key, Json("")); }

std::string PlayerSave::GetJson() const { return JsonText(GetDictValues()); }

std::string PlayerSave::GetChangesJson(const List& keys) const {
    // A default `Json` is null, so this starts as an object to give an empty object when there are
    // no keys.
    Json changes = Json::object();
    for (const std::string& key : keys) changes[key] = GetObjectForKey(key);
    return JsonText(changes);
}

std::string PlayerSave::GetEncryptedJson() const { return Encryptx::EncryptStringAES(GetJson(), EncryptKey()); }

void PlayerSave::ReadAllButLists(const Json& values) {
    const JsonFields fields(values);
    fields.Read("messagingToken", messagingToken_);
    fields.ReadDate("creationTime", creationTime_);
    fields.Read("saveVersion", saveVersion_);
    fields.Read("gameVersion", gameVersion_);
    fields.Read("gameCenterId", gameCenterId_);
    fields.Read("gameCenterTeamId", gameCenterTeamId_);
    fields.Read("googlePlayId", googlePlayId_);
    fields.Read("gangId", gangId_);
    fields.Read("secondsPlayed", secondsPlayed_);
    fields.ReadDate("lastUpdateTimeUTC", lastUpdateTimeUTC_);
    fields.Read("lastBundleVersion", lastBundleVersion_);
    fields.Read("lastDeviceName", lastDeviceName_);
    fields.Read("lastOSName", lastOSName_);
    fields.Read("gasCaps", gasCaps_);
    fields.Read("boosts", boosts_);
    fields.Read("engineParts", engineParts_);
    fields.Read("keys", keys_);
    // Read here and not with the other lists, because it is stored as one joined text and not as
    // an index map.
    if (const auto items = fields.Text("unlockedItems")) unlockedItems_ = Cloud::StringToArray(*items);
    fields.Read("unlockLevel", unlockLevel_);
    fields.Read("selectedCharacter", selectedCharacter_);
    fields.Read("selectedMotorcycle", selectedMotorcycle_);
    if (const Json* time = fields.Find("lastChallengeUpdateTime")) {
        lastChallengeUpdateTime_ = Cloud::ParseDateString(*time);
    }
    fields.Read("challengeMultiRunProgress", challengeMultiRunProgress_);
    fields.Read("lastEvent", lastEvent_);
    fields.Read("playerVersusSkill", playerVersusSkill_);
    fields.Read("playerVersusWins", playerVersusWins_);
    fields.Read("playerVersusLosses", playerVersusLosses_);
    fields.Read("mapRewardBoxProgress", mapRewardBoxProgress_);
}

void PlayerSave::SetFromDictionary(const Json& values) {
    ReadAllButLists(values);
    const JsonFields fields(values);
    const auto read = [&fields](const char* key, List& list) {
        const Json* stored = fields.Find(key);
        // Only an object replaces the list. The "" of an empty events list is passed over, so
        // events already in the record stay; for the paths, the check at the end clears them
        // instead.
        if (stored && stored->is_object()) list = Cloud::DictToArray(*stored);
    };
    read("currentChallenges", currentChallenges_);
    read("completedChallenges", completedChallenges_);
    read("currentChallengePaths", currentChallengePaths_);
    read("currentEvents", currentEvents_);
    // A record that is about to be read may hold the onboarding's path, which must not come back.
    if (fields.Text("currentChallengePaths") == "") currentChallengePaths_.clear();
}

void PlayerSave::SetFromDataSnapshot(const Json& snapshot) {
    ReadAllButLists(snapshot);
    const JsonFields fields(snapshot);
    const auto read = [&fields](const char* key, List& list) {
        // Whatever is found goes to `Cloud::GetArray`, not just objects as in `SetFromDictionary`,
        // and the result replaces the list.
        if (const Json* child = fields.Find(key)) list = Cloud::GetArray(*child);
    };
    read("currentChallenges", currentChallenges_);
    read("completedChallenges", completedChallenges_);
    read("currentChallengePaths", currentChallengePaths_);
    read("currentEvents", currentEvents_);
}

bool PlayerSave::SetFromJson(std::string_view json) {
    const Json values = ParseJson(json);
    // Checked before any field is touched, so rejected text cannot leave the record half read.
    // True says that the object had keys, not that any of them was a known one.
    if (HasKeys(values)) SetFromDictionary(values);
    return HasKeys(values);
}

bool PlayerSave::SetFromEncryptedJson(std::string_view text) {
    // Decryption finishes before anything is assigned, so the record is unchanged when it throws.
    return SetFromJson(Encryptx::DecryptStringAES(text, EncryptKey()));
}

}  // namespace velo
