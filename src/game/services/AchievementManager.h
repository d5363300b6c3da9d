#pragma once

#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "platform/net/HttpCall.h"

namespace velo {

struct Achievement {
    std::string name;
    std::string androidID;  ///< What the game service calls it.
    bool completed = false;
};

/// Remembers the progress of each achievement, and unlocks it once.
class AchievementManager : public SingletonScript<AchievementManager> {
public:
    std::vector<Achievement> achievements;

    /// 100 or more completes it.
    static void ReportAchievement(const std::string& name, float completion);
    /// Null when there is none.
    Achievement* GetAchievement(const std::string& name);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// On the game service, once the player is signed in.
    void Unlock(const Achievement& achievement);

    std::vector<std::unique_ptr<HttpCall>> unlocks_;
};

}  // namespace velo
