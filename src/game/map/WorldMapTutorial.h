#pragma once

#include <array>
#include <memory>

#include "game/frame/SingletonScript.h"

namespace velo {

class PlayerChallengeInfo;

/// How far a new player has come through the map's part of the onboarding: a free ride, a challenge, a rival.
class WorldMapTutorial : public SingletonScript<WorldMapTutorial> {
public:
    enum class Screen { FreeRide = 0, Challenge = 1, PlayerChallenge = 2 };

    static inline Event<Screen> finishedMapTutorialSectionEvent;
    static inline Event<> finishedMapTutorialEvent;

    /// The rival of the onboarding, whose ghost ships with the game and is never downloaded.
    std::shared_ptr<PlayerChallengeInfo> tutorialPlayerChallenge;

    bool HasPlayedFreeRide() const { return Done(Screen::FreeRide); }
    bool HasCompletedChallenge() const { return Done(Screen::Challenge); }
    bool HasCompletedPlayerChallenge() const { return Done(Screen::PlayerChallenge); }

    /// Once for each section; the flags never go back.
    void CompleteSection(Screen section);
    /// Marks the sections that the onboarding's own runs complete, as they stand once it has been ridden through,
    /// and reports nothing: no section was played. For an onboarding that is taken as done.
    static void MarkOnboardingRuns();
    /// The first that is not done, or -1.
    int GetCurrentSection() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool Done(Screen section) const { return done_[static_cast<size_t>(section)]; }

    std::array<bool, 3> done_{};
};

}  // namespace velo
