#pragma once

#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/world/RoadPrefab.h"

namespace velo {

struct Shader;

/// One vehicle of the catalogue.
struct CarVariant {
    std::string name;                ///< Its template's.
    std::vector<float> frequencies;  ///< How common it is on highway 1000, 1001 and so on.

    /// Highways from 1004 on have the traffic of 1000.
    float Frequency(int highwayID) const;
};

/// The catalogue of traffic.
class CarManager : public SingletonScript<CarManager> {
public:
    std::vector<CarVariant> cars;

    static const Shader& HighQualityCarShader();
    static const Shader& LowQualityCarShader();

    /// The resource "Cars/(name)". Empty when there is none.
    static RoadPrefab GetCar(const std::string& carName);
    /// Empty for an index outside the catalogue.
    RoadPrefab CarPrefabForIndex(int index) const;

    /// Drawn by frequency. These give -1 and null for a highway without traffic.
    int GetRandomCarIndex(int highwayID) const;
    const CarVariant* GetRandomCar(int highwayID) const;
    std::vector<CarVariant> GetsCarsForHighway(int highwayID) const;
};

}  // namespace velo
