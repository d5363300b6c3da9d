#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/DateTime.h"

namespace velo {

/// A chain of challenges on the map, saved as "name;position;expiry;challenge,challenge;reward,reward,table".
struct ChallengePathSave {
    ChallengePathSave() = default;
    /// A text that does not parse gives a record that is not valid.
    explicit ChallengePathSave(std::string_view text);

    static std::vector<std::string> ParseChallenges(std::string_view text);
    static std::vector<std::string> ParseRewards(std::string_view text) { return ParseChallenges(text); }

    bool IsValid() const;
    /// Empty unless valid.
    std::string ToString() const;

    bool IsCompleted() const { return currentPos >= std::ssize(challenges); }
    bool HasEndDateTime() const;
    /// An expiry that is neither empty nor a date has passed.
    bool HasExpired() const;
    /// The present, when the expiry is no date.
    DateTime EndDateTimeUTC() const;
    std::string EndRewardTable() const;
    bool AllChallengesExist() const;

    std::string challengePathName;  ///< The path of the map that it lies on.
    int currentPos = 0;             ///< The next challenge; their count when all are done.
    std::string expirationTimeUTC;  ///< Empty for never.
    std::vector<std::string> challenges;
    std::vector<std::string> rewards;  ///< A reward text for each challenge, and then the table of the path's end.
};

}  // namespace velo
