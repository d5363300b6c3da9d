#include <set>

#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameState.h"
#include "game/presentation/ClearView.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/PoolManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

/// A place where something big stands in front of what the camera shows.
struct InTheWay {
    std::string name;
    std::string scene;
    std::string start;  ///< Driver lines that lead there.
    std::string thing;  ///< What stands in the way, by its name.
    float seconds;      ///< For which to look.
    bool placesVan = false;
};

void PrintTo(const InTheWay& place, std::ostream* out) { *out << place.name; }

class ClearViewFixture : public GameFixture, public testing::WithParamInterface<InTheWay> {
protected:
    /// The blockers seen in any frame of the place, with the game hiding them or not.
    std::set<std::string> Look(bool hiding) {
        const InTheWay& place = GetParam();
        Start(place.scene);
        Do(place.start);
        GameCamera::i()->Owner().Get<velo::ClearView>()->SetEnabled(hiding);
        std::set<std::string> seen;
        (void)RunUntil(
            [&] {
                for (const auto& name : drive::Field(*driver, "blockers")) seen.insert(name.get<std::string>());
                // For the next frame, which sees it there.
                if (place.placesVan) PutVanBehindTheRider();
                return false;
            },
            place.seconds);
        return seen;
    }

    /// Halfway between the camera and the rider, which rides through it.
    void PutVanBehindTheRider() {
        Player* rider = GameState::i().Player;
        if (!rider) return;
        rider->CrashCollider()->SetEnabled(false);
        if (!van_) {
            van_ = PoolManager::i()->GetSpawnableCarForPrefabName("Delivery Van");
            ASSERT_TRUE(van_) << "no van to place";
            van_->Owner().SetActive(true);
        }
        const PreciseVec3 eye = GameCamera::i()->MainCamera()->Owner().PrecisePosition();
        PreciseVec3 between = (eye + rider->Owner().PrecisePosition()) / 2.0;
        between.y = 0;
        van_->Owner().SetPosition(between);
    }

    Ref<Car> van_;
};

using ClearViewBlockers = ClearViewFixture;

// Where something that the game does not otherwise move aside stands in the camera's way, the driver sees it in
// `blockers`, and the game hides it for as long as it is there.
TEST_P(ClearViewBlockers, HidesWhatStandsInTheWay) {
    EXPECT_THAT(Look(false), testing::Contains(GetParam().thing)) << "nothing stood in the way to tell";
    EXPECT_THAT(Look(true), testing::IsEmpty());
}

const std::string kStoreDrag = R"(skip-onboarding
until text "CLICK OR TAP"
tap 0.5 0.2
until targets has Store 15
wait 1
tap object Store
until text MOTORCYCLES 5
wait 1.6
touch 1 0.5 0.6
wait 0.05
touch 1 0.75 0.6
wait 0.05
lift 1)";

INSTANTIATE_TEST_SUITE_P(
    , ClearViewBlockers,
    testing::Values(InTheWay{"StoreDrag", "", kStoreDrag, "Title Truck", 4},
                    InTheWay{"VanBehindTheRider", "Game",
                             "skip-onboarding\nride Arcade 1000\nuntil riding 60\nautopilot safe\nwait 2",
                             "Delivery Van", 2, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velo
