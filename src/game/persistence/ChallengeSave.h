#pragma once

#include <string>
#include <string_view>

namespace velo {

/// A multi-run challenge that the player holds, saved as "key;progress;reward;mapPointHash".
struct ChallengeSave {
    ChallengeSave() = default;
    /// A text that does not parse gives a record that is not valid.
    explicit ChallengeSave(std::string_view text);
    ChallengeSave(std::string key, std::string reward, int mapPointHash)
        : key(std::move(key)), reward(std::move(reward)), mapPointHash(mapPointHash) {}

    bool IsValid() const { return !key.empty() && !reward.empty(); }
    /// Empty unless valid.
    std::string ToString() const;

    std::string key;
    int progress = 0;
    std::string reward;    ///< The reward text that completing it pays.
    int mapPointHash = 0;  ///< Where its pin stands.
};

}  // namespace velo
