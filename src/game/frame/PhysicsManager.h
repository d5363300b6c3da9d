#pragma once

#include <algorithm>
#include <iterator>

namespace velo {

/// The layers that physics and cameras sort objects by. Which of them meet is content: see `SetUpLayerMatrix`.
struct PhysicsManager {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Road = 8;
    static constexpr int Motorcycle = 9;  ///< The collider that crashes the rider.
    static constexpr int Car = 10;
    static constexpr int NearMiss = 11;  ///< The trigger that scores close calls.
    static constexpr int MotorcycleMovement = 12;
    static constexpr int Wall = 13;
    static constexpr int CarBody = 14;
    static constexpr int Hazard = 15;
    static constexpr int Ragdoll = 16;
    static constexpr int FloatingText = 18;
    static constexpr int JumpLayer = 19;
    static constexpr int EventTrigger = 20;
    static constexpr int GhostMotorcycle = 21;  ///< Also the tumbling wreck.
    static constexpr int PoliceCar = 22;
    static constexpr int OpponentMotorcycle = 23;
    static constexpr int Roadblock = 24;  ///< A roadblock's scoring volume, which does not crash the rider.
    static constexpr int MapCharacter = 25;
    static constexpr int Particles = 26;
    static constexpr int WorldMap = 27;
    static constexpr int MenuText = 29;
    static constexpr int CVNUI = 31;  ///< The 3D interface.

    /// The nearest of the first `hitCount` hits, the earliest on a tie. There must be at least one in the list.
    static const auto& GetClosestRaycastHit(const auto& hits, int hitCount) {
        return *std::min_element(std::begin(hits), std::begin(hits) + hitCount,
                                 [](const auto& a, const auto& b) { return a.distance < b.distance; });
    }
};

}  // namespace velo
