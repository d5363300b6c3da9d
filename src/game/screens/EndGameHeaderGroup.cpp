/*
 * Chooses the end screen's banner from the game type and the result, and after a versus or
 * challenge win brings in the trophies. `Show` begins by hiding everything, so banners of an
 * earlier call do not linger.
 */
#include "game/screens/EndGameHeaderGroup.h"

#include "game/frame/Mathfx.h"
#include "game/scoring/ChallengeManager.h"
#include "game/ui/UIManager.h"

namespace velo {

void EndGameHeaderGroup::Show(GameType gameType, bool didWin) {
    Hide();
    if (gameType == GameType::Arcade) return arcadeImage->SetActive(true);
    const bool versus = gameType == GameType::ChallengePlayer || gameType == GameType::PvP;
    if (!versus && !ChallengeManager::i()->HasChallenge() && !ChallengeManager::i()->CurrentEventChallenge()) return;
    if (didWin) {
        (versus ? pvpWinImage : challengeWinImage)->SetActive(true);
        ShowTrophy();
    } else {
        (versus ? pvpLoseImage : challengeLoseImage)->SetActive(true);
    }
}

void EndGameHeaderGroup::Hide() {
    // A slide-in still in its opening pause would otherwise switch the trophies on again after the
    // hide.
    StopAllRoutines();
    Owner().SetChildrenActive(false);
}

void EndGameHeaderGroup::ShowTrophy() { StartRoutine(SlideInHelper()); }

Routine EndGameHeaderGroup::SlideInHelper() {
    constexpr float kLength = 0.4f;
    const auto scale = [this](float size) {
        for (Object* trophy : trophyGroups) trophy->SetLocalScale(size);
    };
    co_await Seconds(0.7f);
    for (Object* trophy : trophyGroups) trophy->SetActive(true);
    AudioCrumb{UIManager::i()->trophyShineClip, 0.6f}.Play();
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        scale(Mathfx::Hermite(1.25f, 1, timer / kLength));
        co_await NextFrame();
    }
    // The loop ends short of its full length, so the resting size is set outright.
    scale(1);
}

}  // namespace velo
