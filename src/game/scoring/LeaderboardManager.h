#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "platform/net/HttpCall.h"

namespace velo {

/// A board of the game service, by the game's name for it.
struct Leaderboard {
    std::string name, androidID, macName;
};

/// The game service's online boards: submits the player's scores.
class LeaderboardManager : public SingletonScript<LeaderboardManager> {
public:
    std::vector<Leaderboard> leaderboards{{"ARCADE_SCORE", "arcade_score", ""},
                                          {"TOTAL_MEDICAL_COSTS", "total_medical_costs", ""},
                                          {"DISTANCE_TRAVELED", "distance_traveled", ""},
                                          {"TOTAL_ACCIDENTS", "total_accidents", ""}};

    const Leaderboard* GetLeaderboard(std::string_view name) const;
    /// The game service's id of a board; empty where the service has none, or in a scene without the manager.
    static std::string ServiceId(const std::string& name);
    /// Beyond what the service keeps, the score counts as the largest or smallest that it does.
    void ReportScore(int64_t score, std::string_view leaderboardName);
    void ShowLeaderboard();
    /// Submissions that have not been answered, which a load of the boards waits for.
    bool Submitting() const;

private:
    void OnFrame() override;

    std::vector<std::unique_ptr<HttpCall>> submissions_;
};

}  // namespace velo
