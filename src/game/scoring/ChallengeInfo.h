#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/scoring/ChallengeType.h"
#include "platform/formats/Json.h"

namespace velo {

/// One challenge of the catalogue.
class ChallengeInfo {
public:
    ChallengeInfo() = default;
    ChallengeInfo(ChallengeType type, std::string title) : challengeType(type), title(std::move(title)) {}

    /// A word in any letter case. An unknown one is `Regular`.
    static ChallengeType StrToType(std::string_view word);
    static std::string TypeToStr(ChallengeType type);
    /// Both are there and stand for the same run.
    static bool Compare(const std::shared_ptr<ChallengeInfo>& a, const std::shared_ptr<ChallengeInfo>& b);

    /// It has a key, and no level name that could lead out of the levels' folder.
    bool IsValid() const;

    void SetFromDictionary(const Json& values);
    void SetFromJson(std::string_view text);
    void SetFromEncryptedJson(std::string_view text);
    std::string GetJson() const;
    std::string GetEncryptedJson() const;

    ChallengeType challengeType = ChallengeType::Regular;
    std::string key;
    bool active = true;       ///< An inactive one is never drawn.
    bool onboarding = false;  ///< May be drawn for a new player.
    std::string title, description;
    std::string targetType;  ///< Such as "CLOSE_CALLS".
    int score = 0;           ///< How much of the target.
    std::string lootTable = "challengeDaily0";
    std::string mapPoint, environment, levelName;
    std::string opponentName;
    std::string opponentCharacter, opponentMotorcycle;  ///< `ConfiguredItem` texts.
    int opponentSkillLevel = 0;
};

using ChallengeList = std::vector<std::shared_ptr<ChallengeInfo>>;

}  // namespace velo
