/*
 * Registers the settings that the game ships with, taking the first rider and the first bike of
 * the rosters as the defaults.
 */
#include "content/frame/GameSettingsAsset.h"

#include "content/rider/Roster.h"
#include "engine/core/Resources.h"
#include "game/frame/GameSettings.h"

namespace velo {

void RegisterGameSettings() {
    Resources::Register<GameSettings>(GameSettings::kResourcePath, [] {
        // Both rosters must have an entry by the time this maker runs. Reordering a roster changes
        // what a new player starts with.
        const std::shared_ptr<CharacterInfo>& rider = RiderRoster().front();
        const std::shared_ptr<BikeInfo>& bike = BikeRoster().front();
        // Outfit, helmet, paint, wheels and engine come from the same two records, so they fit
        // each other.
        return std::make_shared<GameSettings>(GameSettings{
            .defaultCharacter = rider->name,
            .defaultOutfit = rider->defaultOutfit,
            .defaultHelmet = rider->defaultHelmet,
            .defaultMotorcycle = bike->name,
            .defaultPaintJob = bike->defaultPaintJob,
            .defaultWheels = bike->defaultWheels,
            .defaultEngine = bike->defaultEngine,
            .otherDefaultUnlockedItems = {"NoHelmet"},
            .defaultCharacterInfo = rider,
            .defaultBikeInfo = bike,
            // Any slower, and the road is nearly empty for the length of a typical run.
            .spawnDifficultyRampTime = 16,
        });
    });
}

}  // namespace velo
