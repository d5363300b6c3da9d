/*
 * Reads an event from JSON, plain or encrypted, and writes it back in the same form. The encrypted
 * and the plain readers both end in `SetFromDictionary`, and `GetEncryptedJson` wraps `GetJson`,
 * so a new field has to be added to `SetFromDictionary` and `GetJson` alike. Reading does not
 * validate: the caller has to ask `IsValid` afterwards.
 */
#include "game/scoring/EventInfo.h"

#include <nlohmann/json.hpp>

#include "game/frame/GameManager.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/Encryptx.h"
#include "game/persistence/JsonFields.h"
#include "game/scoring/ChallengeInfo.h"
#include "platform/system/Config.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

using CVN::Cloud;

// 10 days, 10 hours, 10 minutes and 10 seconds, which is 900,610 seconds.
constexpr double kSecondsLeftWithoutEnd = ((10 * 24 + 10) * 60 + 10) * 60 + 10;

// Shared by encryption and decryption, since AES needs the same key for both. A changed setting
// leaves texts encrypted under the old one unreadable.
std::string EncryptKey() { return Config::Text("cipher.eventKey"); }

}  // namespace

bool EventInfo::IsValid() const { return !key.empty() && (levelName.empty() || IsPlainFileName(levelName)); }

// The fallback applies whenever `endTimeUTC` yields no date.
double EventInfo::TimeLeft() const {
    const std::optional<DateTime> end = DateTime::Parse(endTimeUTC);
    return end ? end->SecondsSince(Cloud::GetCurrentUniversalTime()) : kSecondsLeftWithoutEnd;
}

void EventInfo::SetFromDictionary(const Json& values) {
    const JsonFields fields(values);
    fields.Read("key", key);
    fields.Read("title", title);
    fields.Read("environment", environment);
    fields.Read("mapPoint", mapPoint);
    fields.Read("levelName", levelName);
    // The names differ here: "target" is the amount, kept in `score`, while "type" is the kind of
    // target, kept in `targetType`.
    fields.Read("target", score);
    fields.ReadDate("startTimeUTC", startTimeUTC);
    fields.ReadDate("endTimeUTC", endTimeUTC);
    fields.Read("type", targetType);
    // Shifts from the file's count, which starts at 1, to one from 0: level 5 becomes 4. An absent
    // level keeps the value that the field already has, and saturation keeps the smallest int from
    // wrapping round.
    if (const Json* level = fields.Find("minCareerLevel")) minCareerLevel = SaturatingAdd(Cloud::ParseInt(*level), -1);
    if (const Json* level = fields.Find("maxCareerLevel")) maxCareerLevel = SaturatingAdd(Cloud::ParseInt(*level), -1);
    fields.Read("lootTable", lootTable);
    fields.Read("duration", duration);
    fields.Read("active", active);
    if (const auto word = fields.Text("gameType")) gameType = GameManager::StrToType(*word);
    if (const auto word = fields.Text("challengeType")) challengeType = ChallengeInfo::StrToType(*word);
}

void EventInfo::SetFromJson(std::string_view text) {
    const Json values = ParseJson(text);
    // Returns before any field is touched, so the event keeps its former values.
    if (!HasKeys(values)) return Log::Info("Challenge is null or has no keys2!");
    SetFromDictionary(values);
}

void EventInfo::SetFromEncryptedJson(std::string_view text) {
    SetFromJson(Encryptx::DecryptStringAES(text, EncryptKey()));
}

std::string EventInfo::GetJson() const {
    Json values;
    PutUnlessEmpty(values, "key", key);
    PutUnlessEmpty(values, "title", title);
    values["active"] = active;
    PutUnlessEmpty(values, "environment", environment);
    PutUnlessEmpty(values, "mapPoint", mapPoint);
    PutUnlessEmpty(values, "levelName", levelName);
    values["startTimeUTC"] = startTimeUTC;
    values["endTimeUTC"] = endTimeUTC;
    values["duration"] = duration;
    values["type"] = targetType;
    values["gameType"] = GameManager::TypeToStr(gameType);
    values["challengeType"] = ChallengeInfo::TypeToStr(challengeType);
    values["target"] = score;
    // Undoes the shift made on reading: the default maximum of 1000 is written as 1001 and read
    // back as 1000.
    values["minCareerLevel"] = SaturatingAdd(minCareerLevel, 1);
    values["maxCareerLevel"] = SaturatingAdd(maxCareerLevel, 1);
    values["lootTable"] = lootTable;
    return JsonText(values);
}

std::string EventInfo::GetEncryptedJson() const { return Encryptx::EncryptStringAES(GetJson(), EncryptKey()); }

}  // namespace velo
