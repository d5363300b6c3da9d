/*
 * Checks which finished runs move the onboarding to its next step, and that the step is stored.
 * Each case sets its starting step itself, ends a run and compares both the state in memory and
 * the saved TutorialStep. Completing the onboarding is tested last, on the same shared
 * TutorialState.
 */
#include "game/frame/TutorialState.h"
#include "game/persistence/PlayerPrefsx.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using Onboarding = PlayerDataFixture;
using State = TutorialState::State;

TEST_F(Onboarding, ARunMovesItOnOnlyFromTheStepsThatItFinishes) {
    struct Case {
        State from;
        GameType run;
        State to;
    };
    // Includes runs that must change nothing: a tutorial repeated at PlayerMatch, an arcade run,
    // and a score challenge at ShowFullMap, which must not fall back to RewardBox.
    const Case cases[] = {
        {State::BasicGameplay, GameType::Tutorial, State::PlayerMatch},
        {State::PlayerMatch, GameType::Tutorial, State::PlayerMatch},
        {State::BasicGameplay, GameType::ChallengeScore, State::RewardBox},
        {State::PlayerMatch, GameType::ChallengePlayer, State::RewardBox},
        {State::PlayerMatch, GameType::Challenge, State::RewardBox},
        {State::ShowFullMap, GameType::ChallengeScore, State::ShowFullMap},
        {State::BasicGameplay, GameType::Arcade, State::BasicGameplay},
        {State::PlayerMatch, GameType::PvP, State::PlayerMatch},
    };
    TutorialState& tutorial = TutorialState::i();
    for (const auto& [from, run, to] : cases) {
        tutorial.SetSection(from);
        tutorial.EndGameAdvance(run);
        EXPECT_EQ(tutorial.CurrentState(), to) << static_cast<int>(from) << " after " << static_cast<int>(run);
        EXPECT_EQ(PlayerPrefsx::GetInt("TutorialStep"), static_cast<int>(to));
    }
    EXPECT_FALSE(tutorial.IsCompleted());

    // Nothing moves once the onboarding is done, however it was left.
    tutorial.SetSection(State::BasicGameplay);
    tutorial.Complete();
    tutorial.EndGameAdvance(GameType::Tutorial);
    EXPECT_EQ(tutorial.CurrentState(), State::Completed);
    // Complete changes the state but not this number, which keeps the last step set.
    EXPECT_EQ(PlayerPrefsx::GetInt("TutorialStep"), static_cast<int>(State::BasicGameplay));
}

}  // namespace
}  // namespace velo
