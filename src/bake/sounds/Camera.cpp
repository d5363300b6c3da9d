/*
 * Bakes a camera's shutter out of filtered noise, short partials and a sawtooth motor, mixed at
 * fixed times and levelled at the end.
 */
#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"

namespace velo::bake {
namespace {

Signal Curtain(float hertz, unsigned seed) {
    return BandPass(Noise(0.08f, seed), hertz, 1.2f) * Decay(0.0004f, 0.006f) * 2 +
           Struck(hertz / 4, {{1, 0.5f, 0.008f}, {2.7f, 0.4f, 0.005f}, {6.3f, 0.3f, 0.004f}});
}

/// Two curtains, and the motor that winds the film on.
Signal Shutter() {
    const Signal motor = BandPass(Tone(Wave::Saw, 0.22f, Glide(150, 210, 0.1f)) + Noise(0.22f, 3) * 0.5f, 2400, 2);
    const Contour runs = Through({{0, 0}, {0.02f, 0.16f}, {0.17f, 0.14f}, {0.22f, 0}});
    // The second curtain is lower and falls 0.07 seconds in; the motor runs from 0.13 to 0.35.
    return Finish(Curtain(3600, 1).Add(Curtain(2500, 2), 0.07f).Add(motor * runs, 0.13f), 0.8f);
}

const Family kCamera{"camera", {{"shutter", Shutter}}};

}  // namespace
}  // namespace velo::bake
