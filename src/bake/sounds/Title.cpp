#include <cmath>

#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"

namespace velo::bake {
namespace {

/// A thump on rubber, which wobbles upwards as it dies away.
Signal Boing() {
    constexpr float kSeconds = 0.55f;
    const Contour pitch = [](float t) {
        return (120 + 190 * t) * (1 + 0.25f * std::exp(-4 * t) * std::sin(kTau * 15 * t));
    };
    const Signal rubber = LowPass(Tone(Wave::Saw, kSeconds, pitch), Glide(1600, 350, 0.4f), 2.5f);
    return Finish(rubber * Through({{0, 0}, {0.008f, 1}, {0.2f, 0.45f}, {kSeconds, 0}}), 0.7f);
}

const Family kTitle("title", {{"boing", Boing}});

}  // namespace
}  // namespace velo::bake
