/*
 * Finds car prefabs in the "cars" bundle by name or index, and draws catalogue entries at random
 * for a highway. Both random getters share one draw, whose weights come from
 * `CarVariant::Frequency`.
 */
#include "game/world/CarManager.h"

#include "engine/math/Random.h"
#include "engine/render/Shader.h"
#include "game/persistence/BundleManager.h"
#include "platform/system/Log.h"

namespace velo {

float CarVariant::Frequency(int highwayID) const {
    if (highwayID < 1000) return 0;
    // 1002 reads slot 2, while 1004 and above read slot 0. A list too short for its slot counts as
    // 0, so that car stays away.
    const auto slot = static_cast<size_t>(highwayID < 1004 ? highwayID - 1000 : 0);
    return slot < frequencies.size() ? frequencies[slot] : 0;
}

const Shader& CarManager::HighQualityCarShader() {
    static const Shader& shader = Shader::Alias("CVN/Car Shader", "Glossy");
    return shader;
}

const Shader& CarManager::LowQualityCarShader() {
    static const Shader& shader = Shader::Alias("CVN/Car VertexLit", "Glossy Simple");
    return shader;
}

RoadPrefab CarManager::GetCar(const std::string& carName) {
    if (const auto prefab = BundleManager::i()->Load<RoadPrefab>("cars", "Cars/" + carName)) return *prefab;
    Log::Info("Didn't find car with name: {}", carName);
    return {};
}

RoadPrefab CarManager::CarPrefabForIndex(int index) const {
    return index >= 0 && index < std::ssize(cars) ? GetCar(cars[static_cast<size_t>(index)].name) : RoadPrefab{};
}

int CarManager::GetRandomCarIndex(int highwayID) const {
    // Weights are whole hundredths: 0.256 weighs 25, and anything under 0.01 weighs nothing and
    // cannot be drawn.
    const auto weight = [highwayID](const CarVariant& car) { return TruncateToInt(car.Frequency(highwayID) * 100); };
    int total = 0;
    for (const CarVariant& car : cars) total += weight(car);
    int draw = Random().Int(0, total);
    // Weights 50, 0 and 30 with a draw of 60 leave 10, 10 and -20, so index 2 wins. If all weights
    // are 0, the draw never falls below zero and the result is -1.
    for (size_t index = 0; index < cars.size(); ++index) {
        draw -= weight(cars[index]);
        if (draw < 0) return static_cast<int>(index);
    }
    return -1;
}

const CarVariant* CarManager::GetRandomCar(int highwayID) const {
    const int index = GetRandomCarIndex(highwayID);
    // Points into `cars`, so it must not be kept across a change to that vector.
    return index < 0 ? nullptr : &cars[static_cast<size_t>(index)];
}

std::vector<CarVariant> CarManager::GetsCarsForHighway(int highwayID) const {
    std::vector<CarVariant> found = cars;
    std::erase_if(found, [highwayID](const CarVariant& car) { return car.Frequency(highwayID) <= 0.0001f; });
    return found;
}

}  // namespace velo
