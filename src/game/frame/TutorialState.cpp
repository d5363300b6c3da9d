/*
 * Keeps the onboarding step and a separate completed flag in memory, with a preference key for
 * each. Access goes through i(), which reads both again when the data folder changes, and
 * EndGameAdvance moves the step on after a run.
 */
#include "game/frame/TutorialState.h"

#include "game/persistence/PlayerPrefsx.h"
#include "platform/system/Folders.h"

namespace velo {
namespace {

constexpr const char* kStepKey = "TutorialStep";
constexpr const char* kCompletedKey = "TutorialCompleted";

}  // namespace

TutorialState& TutorialState::i() {
    static TutorialState instance;
    static Path loadedFor;
    if (loadedFor != Folders::Data()) {
        loadedFor = Folders::Data();
        instance.Load();
    }
    return instance;
}

void TutorialState::Load() {
    currentState_ = static_cast<State>(PlayerPrefsx::GetInt(kStepKey));
    // The cast accepts any number, so one outside 0 to 4, such as 7, is turned into Completed here
    // and written back.
    if (currentState_ < State::BasicGameplay || currentState_ > State::Completed) {
        currentState_ = State::Completed;
        PlayerPrefsx::SetInt(kStepKey, static_cast<int>(currentState_));
    }
    completed_ = PlayerPrefsx::GetInt(kCompletedKey) == 1;
}

void TutorialState::SetSection(State state) {
    currentState_ = state;
    PlayerPrefsx::SetInt(kStepKey, static_cast<int>(state));
    if (state == State::Completed) Complete();
}

void TutorialState::Complete() {
    currentState_ = State::Completed;
    completed_ = true;
    PlayerPrefsx::SetInt(kCompletedKey, 1);
}

void TutorialState::EndGameAdvance(GameType gameType) {
    if (completed_) return;
    using enum GameType;
    // A challenge ridden at BasicGameplay goes straight to RewardBox and skips PlayerMatch. Later
    // steps are not moved from here.
    if ((gameType == Challenge || gameType == ChallengeScore || gameType == ChallengePlayer) &&
        (currentState_ == State::BasicGameplay || currentState_ == State::PlayerMatch)) {
        SetSection(State::RewardBox);
    } else if (gameType == Tutorial && currentState_ == State::BasicGameplay) {
        SetSection(State::PlayerMatch);
    }
}

}  // namespace velo
