/*
 * Turns a challenge into JSON and back, as plain text or AES-encrypted. The three readers form a
 * chain: encrypted text is decrypted, then parsed, then read field by field in
 * `SetFromDictionary`. `GetEncryptedJson` likewise only wraps `GetJson`. Both directions rely on
 * the same field names and type words, so a renamed one has to change on both sides or its value
 * is lost between them.
 */
#include "game/scoring/ChallengeInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/persistence/Encryptx.h"
#include "game/persistence/JsonFields.h"
#include "platform/system/Config.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

/// In the order of `ChallengeType`.
constexpr std::array<std::string_view, 7> kTypeWords = {"regular", "tutorial", "fugitive", "survivor",
                                                        "score",   "player",   "multirun"};

// Looked up at each call and used in both directions, so text can be read back only under the
// configured value that encrypted it.
std::string EncryptKey() { return Config::Text("cipher.challengeKey"); }

}  // namespace

// The word's index becomes the enum value, so the table has to keep the enum's order: "Score" is
// lowered to "score", found at index 4, and gives the type whose value is 4.
ChallengeType ChallengeInfo::StrToType(std::string_view word) {
    const auto found = std::ranges::find(kTypeWords, ToLower(word));
    return found == kTypeWords.end() ? ChallengeType::Regular : static_cast<ChallengeType>(found - kTypeWords.begin());
}

// A value outside the table gives "none", which `StrToType` would read back as `Regular`.
std::string ChallengeInfo::TypeToStr(ChallengeType type) {
    const auto index = static_cast<size_t>(type);
    return std::string(index < kTypeWords.size() ? kTypeWords[index] : "none");
}

// Title, target and reward do not count, so two copies that differ only in those still match. Two
// nulls do not.
bool ChallengeInfo::Compare(const std::shared_ptr<ChallengeInfo>& a, const std::shared_ptr<ChallengeInfo>& b) {
    return a && b && a->challengeType == b->challengeType && a->key == b->key && a->environment == b->environment &&
           a->levelName == b->levelName;
}

bool ChallengeInfo::IsValid() const { return !key.empty() && (levelName.empty() || IsPlainFileName(levelName)); }

void ChallengeInfo::SetFromDictionary(const Json& values) {
    const JsonFields fields(values);
    fields.Read("key", key);
    fields.Read("title", title);
    fields.Read("description", description);
    fields.Read("environment", environment);
    fields.Read("opponentName", opponentName);
    fields.Read("opponentCharacter", opponentCharacter);
    fields.Read("opponentMotorcycle", opponentMotorcycle);
    fields.Read("opponentSkillLevel", opponentSkillLevel);
    fields.Read("lootTable", lootTable);
    fields.Read("mapPoint", mapPoint);
    fields.Read("levelName", levelName);
    fields.Read("target", score);
    fields.Read("type", targetType);
    fields.Read("active", active);
    fields.Read("onboarding", onboarding);
    if (const auto word = fields.Text("challengeType")) challengeType = StrToType(*word);
}

void ChallengeInfo::SetFromJson(std::string_view text) {
    const Json values = ParseJson(text);
    // Returning here leaves all fields as they were.
    if (!HasKeys(values)) return Log::Info("Challenge is null or has no keys2!");
    SetFromDictionary(values);
}

void ChallengeInfo::SetFromEncryptedJson(std::string_view text) {
    SetFromJson(Encryptx::DecryptStringAES(text, EncryptKey()));
}

std::string ChallengeInfo::GetJson() const {
    Json values;
    PutUnlessEmpty(values, "key", key);
    PutUnlessEmpty(values, "title", title);
    PutUnlessEmpty(values, "description", description);
    PutUnlessEmpty(values, "environment", environment);
    PutUnlessEmpty(values, "lootTable", lootTable);
    PutUnlessEmpty(values, "levelName", levelName);
    PutUnlessEmpty(values, "mapPoint", mapPoint);
    // The opponent's four fields go together: without a name, none of them is written.
    if (!opponentName.empty()) {
        values["opponentName"] = opponentName;
        values["opponentCharacter"] = opponentCharacter;
        values["opponentMotorcycle"] = opponentMotorcycle;
        values["opponentSkillLevel"] = opponentSkillLevel;
    }
    values["target"] = score;
    // An empty target type is written as an explicit null, while the empty texts above are left
    // out.
    values["type"] = targetType.empty() ? Json() : Json(targetType);
    values["active"] = active;
    values["onboarding"] = onboarding;
    values["challengeType"] = TypeToStr(challengeType);
    return JsonText(values);
}

std::string ChallengeInfo::GetEncryptedJson() const { return Encryptx::EncryptStringAES(GetJson(), EncryptKey()); }

}  // namespace velo
