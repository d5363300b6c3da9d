/*
 * Gathers the rider managers on one object and hands them their prefabs and clips. Engine sounds
 * take another path: for each bike of the roster a function is registered under the bike's name,
 * and it collects that bike's clips by their names.
 */
#include "content/player/Riders.h"

#include "content/player/CrashParticles.h"
#include "content/player/RiderLabels.h"
#include "content/rider/Roster.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "game/rider/BikeEngineSFX.h"
#include "game/rider/GameController.h"
#include "game/rider/MotorcycleManager.h"
#include "game/rider/PlayerManager.h"

namespace velo {
namespace {

// Makes one crumb for each clip found under the prefix, setting the clip and leaving the crumb's
// other fields at their defaults.
std::vector<AudioCrumb> Crumbs(std::string_view prefix) {
    std::vector<AudioCrumb> crumbs;
    for (const AudioClipPtr& clip : AudioClip::AllNamed(prefix)) crumbs.push_back({clip});
    return crumbs;
}

// Clip names follow from the bike's key: "Hog" gives "engine/Hog-idle", "engine/Hog-loop" and so
// on. A bike renamed in the roster therefore needs its clips renamed too.
std::shared_ptr<BikeEngineSFX> EngineSounds(const std::string& bike) {
    const std::string prefix = "engine/" + bike + "-";
    return std::make_shared<BikeEngineSFX>(BikeEngineSFX{
        .engineIdleClip = AudioClip::Named(prefix + "idle"),
        .engineLoopClip = AudioClip::Named(prefix + "loop"),
        .entranceClip = AudioClip::Named(prefix + "entrance"),
        .engineScoreClip = AudioClip::Named(prefix + "blip"),
        .engineRevClip = AudioClip::Named(prefix + "rev"),
        .gearShiftClips = AudioClip::AllNamed(prefix + "shift"),
    });
}

}  // namespace

void AddRiders(Scene& scene) {
    Object& riders = scene.Add("Riders");
    riders.Add<GameController>();

    auto& players = riders.Add<PlayerManager>();
    // Prefabs are pairs of a name and a build function, so nothing of them is built here.
    players.floatingTextPrefab = {"Floating Text", BuildFloatingScore};
    players.floatingNamePrefab = {"Floating Name", BuildNameTag};

    auto& shared = riders.Add<MotorcycleManager>();
    shared.boostClip = AudioClip::Named("bike/boost");
    shared.boostEndClip = AudioClip::Named("bike/boost-end");
    shared.brakeClip = AudioClip::Named("bike/skid");
    shared.carHitCrumbs = Crumbs("bike/car-hit");
    shared.constructionHitCrumbs = Crumbs("bike/construction-hit");
    shared.crashParticlesPrefab = {"Crash Particles", BuildCrashParticles};
}

void RegisterEngineSounds() {
    for (const auto& bike : BikeRoster()) {
        // The name is copied into the function, which is kept after this loop has ended.
        Resources::Register<BikeEngineSFX>(BikeEngineSFX::kFolder + bike->name,
                                           [name = bike->name] { return EngineSounds(name); });
    }
}

}  // namespace velo
