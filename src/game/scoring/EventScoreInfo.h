#pragma once

#include <string>

#include "platform/formats/Json.h"

namespace velo {

/// One player's score in a timed event.
struct EventScoreInfo {
    bool IsValid() const { return !key.empty() && !eventKey.empty(); }

    void SetFromDictionary(const Json& values);
    void SetFromJson(std::string_view text);
    void SetFromDataSnapshot(std::string event, const Json& snapshot);
    std::string GetJson() const;

    std::string key, eventKey;
    std::string addedTime;  ///< Set by the database.
    std::string character, motorcycle;
    std::string playerId, playerName;
    int score = 0;
};

}  // namespace velo
