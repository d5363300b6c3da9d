/*
 * Runs a pooled roadblock from set-up through showing to retirement. `Setup` builds its police
 * cars and leaves it hidden, `Show` brings it to life at a place, and `OnFrame` compares its z
 * with the rider's until `Die` puts it away for reuse.
 */
#include "game/world/Roadblock.h"

#include "engine/math/Random.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/Scorable.h"
#include "game/world/PoliceCar.h"
#include "game/world/PoolManager.h"
#include "game/world/RiderReference.h"

namespace velo {

void Roadblock::Setup() {
    // Gathered before the police cars are built beneath this object, so theirs are not in the list
    // that `Die` resets.
    scorableList = Owner().GetAllInChildren<Scorable>(Search::IncludeInactive);
    const std::vector<Template>& prefabs = PoolManager::i()->policePrefabs;
    for (const Object* marker : policeCarsTransform->Children()) {
        if (prefabs.empty()) break;
        auto& car = Instantiate<PoliceCar>(Random().Pick(prefabs), marker->Position(), marker->Rotation(), &Owner());
        car.Setup();
        car.GetComponent<Scorable>()->Destroy();
        policeCarList.push_back(car);
    }
    Die();
}

void Roadblock::OnStart() { player = GameState::i().Player; }

void Roadblock::Show(Vec3 pos) {
    Owner().SetPosition(pos);
    Owner().SetActive(true);
    SetEnabled(true);
    playerPassed = false;
    alive = true;
    for (PoliceCar* car : policeCarList) {
        car->Owner().SetActive(true);
        car->PlaySirens();
    }
}

void Roadblock::OnFrame() {
    if (!alive) return;
    if (!player) return Die();
    const float behindRider = ReferenceZ(*player) - Owner().Position().z;
    // `playerPassed` makes a pass count once per showing. The roadblock stays until the rider is
    // more than 200 beyond it.
    if (player->IsAlive() && !playerPassed && behindRider > 40) {
        ChallengeManager::i()->LogEvent("PASS_ROAD_BLOCK", 1, true);
        ChallengeManager::i()->LogEvent("CLOSE_CALLS_POLICE_CAR", 1, true);
        playerPassed = true;
    }
    if (behindRider > 200) Die();
}

void Roadblock::Die() {
    // The reservation ends here too, so the pool entry can be claimed again.
    alive = reserved = false;
    Owner().SetActive(false);
    for (Scorable* scorable : scorableList) scorable->Reset();
    SetEnabled(false);
}

}  // namespace velo
