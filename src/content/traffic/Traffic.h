#pragma once

namespace velo {

class Scene;

/// The catalogue of cars, the pools, the power-ups and the spawners. The scene also needs `AddHighwaySetting`.
void AddTraffic(Scene& scene);

}  // namespace velo
