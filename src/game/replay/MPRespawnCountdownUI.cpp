/*
 * Shows two words on one label, each growing as it fades. `ShowHelper` sets the timing and starts
 * a `FadeHelper` for each word; `Stop` ends them all.
 */
#include "game/replay/MPRespawnCountdownUI.h"

#include "engine/ui/Label.h"
#include "game/frame/GameManager.h"
#include "game/frame/Mathfx.h"
#include "game/presentation/AudioManager.h"

namespace velo {

void MPRespawnCountdownUI::OnCreate() {
    // Taken before any fade, because `FadeHelper` scales from this size and leaves the label
    // enlarged.
    startScale_ = text->Owner().LocalScale();
    Stop();
}

void MPRespawnCountdownUI::OnEnable() {
    Listen(GameManager::endGameEvent, [this](GameType, EndGameType) { Stop(); });
}

void MPRespawnCountdownUI::Show() { StartRoutine("ShowHelper", ShowHelper()); }

void MPRespawnCountdownUI::Stop() {
    StopAllRoutines();
    // A fade cut short never reaches its own last line, so the label is hidden here.
    text->SetEnabled(false);
}

Routine MPRespawnCountdownUI::ShowHelper() {
    co_await Seconds(1);
    StartRoutine(FadeHelper("Get Set"));
    AudioManager::i()->PlayClip(tickClip, 1, 0.7f);
    // Longer than the 0.8 second fade, so the first word has left the label before the second
    // takes it.
    co_await Seconds(1.5f);
    StartRoutine(FadeHelper("RIDE!"));
    AudioManager::i()->PlayClip(rideClip);
}

Routine MPRespawnCountdownUI::FadeHelper(std::string words) {
    constexpr float kSeconds = 0.8f;
    text->SetText(words);
    text->SetEnabled(true);
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        text->color = kWhite.WithAlpha(Mathfx::Hermite(1, 0, elapsed / kSeconds));
        text->Owner().SetLocalScale(startScale_ * Lerp(1, 2.3f, elapsed / kSeconds));
        co_await NextFrame();
    }
    text->SetEnabled(false);
}

}  // namespace velo
