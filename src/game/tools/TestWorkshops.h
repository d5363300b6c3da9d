#pragma once

#include <string>
#include <vector>

#include "game/frame/Script.h"
#include "game/world/RoadPrefab.h"

namespace velo {

class DrivingAnimation;
class Label;
class Player;
class Ragdoll;
class RagdollCamera;

/// The text overlay of the driving scenes; it starts hidden.
class DrivingWorkshopDebugUI : public Script {
public:
    Ref<Label> text;

private:
    void OnCreate() override;
};

/// A rider held on a driving rig at half speed, for watching its riding animation. Escape starts it over.
class DrivingAnimationWorkshop : public Script {
public:
    Ref<DrivingAnimation> drivingAnimation;
    std::vector<RoadPrefab> hazardPrefabs;  ///< Not placed here.
    Template jumpPrefab;                    ///< Likewise.
    /// Put on over the default loadout; an empty key keeps its part. Only the bike and the rider are read.
    std::string character, outfit, helmet, bike, paintJob, wheels, engine;
    Ref<Player> player;

    void Crash();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void SpawnCharacter();
};

/// A rider on the default loadout at a start point, ridden with the keys.
class SpawningWorkshop : public Script {
public:
    Ref<Object> startTransform;
    std::vector<RoadPrefab> hazardPrefabs;  ///< Not placed here.
    Template jumpPrefab;                    ///< Likewise.
    Ref<Player> player;

    void Crash();

private:
    void OnStart() override;
};

/// A ragdoll thrown at a set speed, under a time scale that can be changed while it falls.
class RagdollWorkshop : public Script {
public:
    Ref<Ragdoll> ragdoll;
    Vec3 ragdollStartVel;
    Ref<RagdollCamera> ragdollCamera;
    float timeScale = 1;
    float startFixedDeltaTime = 0;  ///< Taken on the first frame.

    /// Throws it again from where it was first thrown.
    void Throw();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Vec3 startPosition_;
    Quat startRotation_;
};

/// Puts its object where the local rider's eyes are, each frame, for a camera or a placement of the riding scenes.
class FirstPersonWorkshopCamera : public Script {
    /// Before whatever copies its place.
    int Order() const override { return -1; }
    void OnLateFrame() override;
};

/// Steers its rider right, every frame.
class AnimationTester : public Script {
public:
    Ref<Player> player;

private:
    void OnFrame() override;
};

/// Scales the bike, and the rider on it apart from the bike: the rider's size in the world is `scaleRider`.
class CharScaleTest : public Script {
public:
    Ref<Object> character;
    float scaleBike = 1, scaleRider = 1;

private:
    void OnFrame() override;
};

}  // namespace velo
