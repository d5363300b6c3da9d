/*
 * Shows and hides one length of road and dresses it anew at each showing. Roadside signs come from
 * a pool built once at creation; `SetVisible` puts them all away, and `Show` then places some
 * again and draws for the overpasses.
 */
#include "game/world/HighwaySegment.h"

#include "engine/math/Random.h"
#include "game/frame/GameState.h"
#include "game/world/Spawner.h"

namespace velo {
namespace {

constexpr int kCopiesOfEachSign = 3;
constexpr int kRepicks = 10;

/// An overhead sign could be taken for the finish line.
bool RacingToAFinish() {
    const GameState& state = GameState::i();
    return state.GameActive && (state.GameType == GameType::ChallengeScore || state.PlayerMatch());
}

}  // namespace

void HighwaySegment::OnCreate() {
    if (signsTransform) {
        for (const Template& recipe : roadsideSignPrefabs) {
            for (int count = 0; count < kCopiesOfEachSign; ++count) {
                Object& sign = Instantiate(recipe, signsTransform);
                sign.Move(kUp * signsYOffset);
                roadSignsPool.emplace_back(sign);
            }
        }
    }
    // Puts away the new signs along with the segment, so it starts out free for the highway to
    // pick.
    Hide();
}

void HighwaySegment::SetVisible(bool visible) {
    visible_ = visible;
    if (spawner) spawner->isactive = visible;
    for (Object* sign : roadSignsPool) sign->SetActive(false);
    Owner().SetActive(visible);
}

void HighwaySegment::Hide() { SetVisible(false); }

void HighwaySegment::Show() {
    SetVisible(true);
    if (!roadSignsPool.empty()) PlaceSigns();
    // The draw comes before the race check, so it is taken whether or not the rider is racing. The
    // sign has one chance in two, the lane below one in three.
    if (overpassSign) overpassSign->SetActive(Random().Int(0, 2) == 0 && !RacingToAFinish());
    if (overpassLane) overpassLane->SetActive(Random().Int(0, 3) == 0);
}

void HighwaySegment::PlaceSigns() {
    // From z = 1000, draws of 100 and then 400 put signs at 1100 and 1500. A segment shorter than
    // the first draw gets none.
    for (float z = Owner().Position().z + Random().Float(0, 150); z < end->Position().z;
         z += Random().Float(300, 500)) {
        Object* sign = Random().Pick(roadSignsPool);
        // Looks for a sign not yet in use, but gives up after ten tries so the loop ends even when
        // all are. The sign picked last is then moved here from its earlier place.
        for (int repick = 0; repick < kRepicks && sign->ActiveSelf(); ++repick) sign = Random().Pick(roadSignsPool);
        sign->SetPosition(WithZ(sign->Position(), z));
        sign->SetActive(true);
    }
}

void HighwaySegment::RemoveSigns() {
    for (Object* sign : roadSignsPool) sign->Destroy();
    // Without this, `SetVisible` and `PlaceSigns` would go on using destroyed signs.
    roadSignsPool.clear();
}

}  // namespace velo
