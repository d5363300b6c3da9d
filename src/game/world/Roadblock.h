#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

class Player;
class PoliceCar;
class Scorable;

/// A pooled police barrier across the road, with a gap in it.
class Roadblock : public Script {
public:
    int index = 0;                    ///< Its place in the pool.
    Ref<Object> policeCarsTransform;  ///< A police car stands at each of its children.

    /// Parks the police cars and hides it. Call it once.
    void Setup();
    void Show(Vec3 pos);
    void Die();

    bool IsAlive() const { return alive; }
    bool IsReserved() const { return reserved; }
    void Reserve() { reserved = true; }
    void Unreserve() { reserved = false; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { Owner().Destroy(); }

    bool alive = false, reserved = false;
    bool playerPassed = false;
    Ref<Player> player;
    std::vector<Ref<Scorable>> scorableList;
    std::vector<Ref<PoliceCar>> policeCarList;
};

}  // namespace velo
