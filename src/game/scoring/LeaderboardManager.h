#pragma once

#include <cstdint>
#include <string_view>

#include "game/frame/SingletonScript.h"

namespace velo {

/// The game service's online boards.
class LeaderboardManager : public SingletonScript<LeaderboardManager> {
public:
    // TODO(#8): submit the score; load and show the boards.
    void ReportScore(int64_t /*score*/, std::string_view /*board*/) {}
    void ShowLeaderboard();
};

}  // namespace velo
