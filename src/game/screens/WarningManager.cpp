/*
 * Waits for the game's content, then shows the warning with a rider thrown across it and goes on
 * to "Title". WaitForContentHelper decides between the two outcomes: WarningHelper once the
 * content is loaded, or ReportMissingContent when the wait runs out.
 */
#include "game/screens/WarningManager.h"

#include "game/rider/CharacterManager.h"
#include "game/rider/Ragdoll.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/screens/StartUpScene.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"

namespace velo {
namespace {

constexpr float kLongestWait = 5, kReadingTime = 8;  ///< Seconds.

bool ContentLoaded() {
    return ChallengeInfoManager::i()->LoadedLocal() && StoreInfoManager::i()->LoadedLocal() &&
           RewardInfoManager::i()->LoadedLocal();
}

}  // namespace

Routine WarningManager::WaitForContentHelper() {
    // Loading is checked before the limit, so content that arrives in the very frame the five
    // seconds run out still counts.
    for (float waited = 0; !ContentLoaded(); waited += Time::Delta()) {
        if (waited >= kLongestWait) co_return ReportMissingContent();
        co_await NextFrame();
    }
    StartRoutine(WarningHelper());
}

Routine WarningManager::WarningHelper() {
    ThrowRider();
    co_await Seconds(0.1f);
    // Runs beside the reading time, so "Title" is reached by a touch or by waiting, whichever
    // comes first.
    StartRoutine(StartUpScene::SkipOnTouch("Title"));
    skipHint->SetActive(true);
    co_await Seconds(kReadingTime);
    co_await StartUpScene::FadeTo("Title");
}

void WarningManager::ThrowRider() {
    CharacterManager& roster = *CharacterManager::i();
    const Template recipe = roster.CharacterRagdoll(roster.GetSelectedCharacterBase());
    // Without a ragdoll for the selected character, the warning goes on with no rider in it.
    if (!recipe) return;
    auto& ragdoll = Instantiate<Ragdoll>(recipe, ragdollSpawnTransform->Position(), ragdollSpawnTransform->Rotation());
    ragdoll.SetOutfitWarningScreen();
    ragdoll.SetPhysicsMaterial(ragdollMat);
    ragdoll.startVel = throwVelocity;
    ragdoll.Crash();
}

void WarningManager::ReportMissingContent() {
    // No warning routine has been started on this path, so the scene doesn't move on by itself.
    DialogManager::i()
        ->ShowOneButtonDialog("Files missing",
                              "Some of the game's files could not be read. Please install Velostrand again. Your "
                              "progress is kept separately.",
                              "Quit")
        .SetEvent(0, Owner(), "QuitEvent");
}

}  // namespace velo
