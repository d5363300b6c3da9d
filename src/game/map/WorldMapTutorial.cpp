#include "game/map/WorldMapTutorial.h"

#include "game/frame/GameManager.h"
#include "game/persistence/PlayerPrefsx.h"
#include "game/services/GameAnalytics.h"

namespace velo {
namespace {

constexpr const char* kKeys[] = {"HasPlayedFreeRide", "HasCompletedChallenge", "HasCompletedPlayerChallenge"};

}  // namespace

void WorldMapTutorial::OnCreate() {
    for (size_t section = 0; section < done_.size(); ++section)
        done_[section] = PlayerPrefsx::GetIntSimple(kKeys[section], 0) == 1;
}

void WorldMapTutorial::OnEnable() {
    // A ride marks the free ride first and then the challenge; a rival is never marked by a run's end.
    Listen(GameManager::endGameEvent, [this](GameType, EndGameType) {
        CompleteSection(HasPlayedFreeRide() ? Screen::Challenge : Screen::FreeRide);
    });
}

void WorldMapTutorial::MarkOnboardingRuns() {
    // The tutorial's run marks the free ride, and the first rival's run the challenge.
    for (const Screen section : {Screen::FreeRide, Screen::Challenge}) {
        PlayerPrefsx::SetIntSimple(kKeys[static_cast<size_t>(section)], 1);
        if (Exists()) i()->done_[static_cast<size_t>(section)] = true;
    }
}

void WorldMapTutorial::CompleteSection(Screen section) {
    if (Done(section)) return;
    done_[static_cast<size_t>(section)] = true;
    PlayerPrefsx::SetIntSimple(kKeys[static_cast<size_t>(section)], 1);
    static constexpr const char* kNext[] = {"Map", "Player Challenge", "Full Map"};
    GameAnalytics::TutorialMapSectionEvent(kNext[static_cast<size_t>(section)]);
    finishedMapTutorialSectionEvent.Raise(section);
    if (section == Screen::PlayerChallenge) finishedMapTutorialEvent.Raise();
}

int WorldMapTutorial::GetCurrentSection() const {
    for (size_t section = 0; section < done_.size(); ++section) {
        if (!done_[section]) return static_cast<int>(section);
    }
    return -1;
}

}  // namespace velo
