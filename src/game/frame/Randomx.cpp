/*
 * Draws a number below the total weight and walks the running sum until it reaches that number.
 */
#include "game/frame/Randomx.h"

#include <numeric>

#include "engine/math/Random.h"

namespace velo::Randomx {

int RandomWeighted(std::span<const float> weights) {
    const float drawn = Random().Float(0, std::accumulate(weights.begin(), weights.end(), 0.f));
    float sum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        if (sum >= drawn) return static_cast<int>(index);
    }
    return 0;
}

int RandomWeighted(std::span<const int> weights) {
    // The upper bound is excluded: weights 1 and 3 draw 0 to 3, where 0 picks the first and 1 to 3
    // the second.
    const int drawn = Random().Int(0, std::accumulate(weights.begin(), weights.end(), 0, SaturatingAdd));
    int sum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        // Saturates just as the total did, so the sum still ends above the number drawn.
        sum = SaturatingAdd(sum, weights[index]);
        if (sum > drawn) return static_cast<int>(index);
    }
    return 0;
}

}  // namespace velo::Randomx
