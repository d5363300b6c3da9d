/*
 * Sets up the road and its managers, then lines up cars, police cars, hazards, a jump, power-ups
 * and roadblocks along z. Each call to NextStand records a place and a reach in `stands_`, which
 * both spaces the row and tells the camera where to go. OnStart fills that list once; after that,
 * each frame only picks a stand and frames it.
 */
#include "content/workshop/TrafficShowcase.h"

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/traffic/Traffic.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/replay/SavedLevelManager.h"
#include "game/world/Backgrounds.h"
#include "game/world/CarManager.h"
#include "game/world/Hazard.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoliceCar.h"
#include "game/world/PoolManager.h"
#include "game/world/PowerUp.h"
#include "game/world/PowerUpManager.h"
#include "game/world/Roadblock.h"

namespace velo {
namespace {

/// Lines everything up, and carries the camera from one thing to the next.
class Exhibition : public Script {
    void OnStart() override {
        HighwayManager::i()->CreateHighway(HighwaySpawnMode::Continuous);
        HighwayManager::i()->ForceSpawnSegment({});
        // It follows the game's camera rig, which is not here.
        for (Backgrounds* horizon : World::Current().FindAll<Backgrounds>()) horizon->SetEnabled(false);
        const PoolManager& pools = *PoolManager::i();
        // Each exhibit is created and set up before its length is read, because the length decides
        // where its stand goes.
        for (const CarVariant& variant : CarManager::i()->cars) Park(Exhibit<Car>(CarManager::GetCar(variant.name)));
        for (const Template& prefab : pools.policePrefabs) Park(Exhibit<Car>(prefab));
        for (const Template& prefab : pools.hazardPrefabs) {
            auto& hazard = Exhibit<Hazard>(prefab);
            hazard.Show(NextStand(-11, hazard.length), 0);
        }
        Instantiate(pools.jumpPrefab, NextStand(-4, 12), Quat{});

        // The five power-ups share one stand, side by side at x = -8, -4, 0, 4 and 8. They are
        // taken straight from the manager's pool, which must hold at least five.
        const Vec3 row = NextStand(0, 10);
        for (size_t kind = 0; kind < 5; ++kind) {
            PowerUp& powerUp = *PowerUpManager::i()->PowerUpPool()[kind];
            powerUp.OnSpawn(WithX(row, 4 * static_cast<float>(kind) - 8));
            powerUp.SetEnabled(false);  // Without a rider it would leave, and so would a roadblock.
        }
        for (const Template& prefab : pools.roadblockPrefabs) {
            auto& roadblock = Exhibit<Roadblock>(prefab);
            roadblock.Show(NextStand(0, 16));
            roadblock.SetEnabled(false);
        }
    }

    void OnFrame() override {
        // Wraps from the last stand to the first. The list cannot be empty here, since OnStart
        // adds the stands for the jump and the power-ups whatever the pools contain.
        if (Input::KeyDown(Key::Space)) current_ = (current_ + 1) % stands_.size();
        const auto& [place, reach] = stands_[current_];
        // The camera backs off as the reach grows: a reach of 4 puts it 4 to the side and 7.1
        // back, a reach of 16 puts it 7 to the side and 20.9 back.
        Owner().SetPosition(place + Vec3{3 + reach * 0.25f, 3.4f, -2.5f - reach * 1.15f});
        Owner().LookAt(place + Vec3{0, 1.4f, -reach * 0.2f});
    }

    template <class T>
    static T& Exhibit(const Template& prefab) {
        T& exhibit = Instantiate<T>(prefab);
        exhibit.Setup();
        return exhibit;
    }

    void Park(Car& car) {
        car.Show(NextStand(-11, car.length), 0, 0, 0, 0);
        // NextStand has already counted this car, so the first has its brake lights off, the
        // second on, and so on in turn.
        car.brakeLights->SetEnabled(stands_.size() % 2 == 0);
    }

    Vec3 NextStand(float x, float reach) {
        // Reach is kept free on both sides of a stand, plus a gap of 8. A first car of length 5
        // stands at 60 + 5 + 8 = 73, and a next one of length 12 at 73 + 5 + 12 + 8 = 98.
        const float z = stands_.empty() ? 60 : stands_.back().place.z + stands_.back().reach;
        return stands_.emplace_back(Stand{{x, 0, z + reach + 8}, reach}).place;
    }

    struct Stand {
        Vec3 place;
        float reach;
    };
    std::vector<Stand> stands_;
    size_t current_ = 0;
};

void BuildShowcase(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddTraffic(scene);
    scene.AddWith<SavedLevelManager>("Saved Level Manager");
    Object& camera = scene.Add("Camera");
    camera.SetTag("MainCamera");
    camera.Add<Camera>().farClip = 5000;
    // Exhibition reaches the managers through their `i()` accessors as it starts, so the scene
    // needs them in place by then.
    camera.Add<Exhibition>();
}

}  // namespace

void RegisterTrafficShowcase() { RegisterScene("Traffic Showcase", BuildShowcase); }

}  // namespace velo
