/*
 * Runs two steps whenever the core files are updated or a remote save is loaded: it exchanges
 * retired bikes for their successors, then decides whether the tutorial can be skipped. The first
 * step leaves a flag that the second reads, so their order matters. The same flag, together with a
 * preference, tells whether to show the new store's dialog.
 */
#include "game/persistence/VersionMigrator.h"

#include "game/frame/GameSettings.h"
#include "game/frame/TutorialState.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/rider/CharacterManager.h"
#include "game/services/GameAnalytics.h"
#include "game/store/StoreManager.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace {

struct Succession {
    const char *retired, *successor;
};

constexpr Succession kRetiredBikes[] = {{"Thunderbolt", "Lightning"}, {"Boar", "Hog"}};
constexpr int kExperiencedLevel = 3, kExperiencedSeconds = 250;

}  // namespace

void VersionMigrator::OnEnable() {
    // Shared by both listeners. It can run several times in a process, so the steps have to bear
    // repetition.
    const auto migrate = [this] {
        UpdateItems();
        CheckForTutorialSkip();
    };
    Listen(CVN::Cloud::updatedCoreFilesEvent, [migrate](bool) { migrate(); });
    Listen(PlayerDataManager::playerLoadedEvent, [migrate](PlayerSave&, bool remote) {
        if (remote) migrate();
    });
}

bool VersionMigrator::ShowUpgradeToNewStoreDialog() const {
    // The flag lives only in memory, while the preference outlasts a restart.
    return hasUpgradedToModernBikes_ && !Preferences::Current().HasKey("ShownNewStore");
}

void VersionMigrator::UpdateItems() {
    const PlayerDataManager& data = *PlayerDataManager::i();
    for (const auto& [retired, successor] : kRetiredBikes) {
        const bool riding = ConfiguredItem(data.GetSelectedMotorcycle()).GetPrimaryItem() == retired;
        if (riding) {
            const ConfiguredItem rider(data.GetSelectedCharacter());
            // The rider and their two secondary items are passed on unchanged; only the bike is
            // another.
            CharacterManager::i()->SetCharacter(rider.GetPrimaryItem(), rider.GetSecondaryItem(0),
                                                rider.GetSecondaryItem(1), successor, "", "", "");
            hasUpgradedToModernBikes_ = true;
        }
        // Uses the answer from before the switch, since the selection may by now name the
        // successor. Owning the retired bike is enough for the unlock, but does not set the
        // upgrade flag.
        if (riding || data.ItemIsUnlocked(retired)) StoreManager::i()->UnlockItem(std::string(successor));
    }
}

void VersionMigrator::CheckForTutorialSkip() const {
    PlayerDataManager& data = *PlayerDataManager::i();
    PlayerSave& player = data.GetPlayer();
    if (hasUpgradedToModernBikes_) {
        // Raises the level but never lowers it: 1 becomes 3, and 5 stays 5.
        if (player.UnlockLevel() < kExperiencedLevel)
            player.SetUnlockLevel(kExperiencedLevel, data.gameSettings->maxItemUnlockLevel);
        GameAnalytics::TutorialSkippedEvent("Existing Save Upgrade");
        return TutorialState::i().Complete();
    }
    // Level 3 with 251 seconds played is enough; with exactly 250 it is not.
    const bool experienced = player.UnlockLevel() >= kExperiencedLevel && player.SecondsPlayed() > kExperiencedSeconds;
    if (TutorialState::i().IsCompleted() || !(experienced || data.ImportedRemoteSave())) return;
    GameAnalytics::TutorialSkippedEvent("Has Existing Save");
    TutorialState::i().Complete();
    // An imported save has its paths emptied before the update checks below, so that they start
    // from none.
    if (data.ImportedRemoteSave()) player.SetChallengePaths({});
    data.CheckForChallengeUpdates(false);
    data.CheckForChallengePathUpdates(false);
}

}  // namespace velo
