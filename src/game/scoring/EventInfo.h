#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/frame/GameType.h"
#include "game/scoring/ChallengeType.h"
#include "platform/formats/Json.h"

namespace velo {

/// A challenge that is offered for a time: between its two dates ("manual"), or with neither in a rotation
/// ("automatic").
class EventInfo {
public:
    /// Both are there and have one key.
    static bool Compare(const std::shared_ptr<EventInfo>& a, const std::shared_ptr<EventInfo>& b) {
        return a && b && a->key == b->key;
    }

    /// It has a key, and no level name that could lead out of the levels' folder.
    bool IsValid() const;
    /// Seconds. Without an end, a little over ten days.
    double TimeLeft() const;

    void SetFromDictionary(const Json& values);
    void SetFromJson(std::string_view text);
    void SetFromEncryptedJson(std::string_view text);
    std::string GetJson() const;
    std::string GetEncryptedJson() const;

    GameType gameType = GameType::ChallengeScore;
    ChallengeType challengeType = ChallengeType::Regular;
    std::string key;
    bool active = true;
    std::string startTimeUTC, endTimeUTC;  ///< Dates, or empty.
    int duration = 0;
    std::string title;
    std::string targetType;
    int score = 0;                                  ///< How much of the target.
    int minCareerLevel = 0, maxCareerLevel = 1000;  ///< From 0, while the file counts from 1.
    std::string lootTable = "challengeDaily0";
    std::string mapPoint, environment, levelName;
};

using EventList = std::vector<std::shared_ptr<EventInfo>>;

}  // namespace velo
