#include <cmath>

#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"

// What every motorcycle sounds like apart from its engine: boosting, braking and being wrecked.
namespace velo::bake {
namespace {

/// Wanders irregularly within -1..1, about `hertz` times a second.
float Wobble(float time, float hertz) {
    const float turn = kTau * hertz * time;
    return 0.5f * std::sin(turn) + 0.3f * std::sin(turn * 1.73f + 1) + 0.2f * std::sin(turn * 2.91f + 2);
}

/// A blowtorch in a gale, with a turbine's whistle on top.
Signal Boost() {
    constexpr float kSeconds = 3.5f;
    const Contour flicker = [](float time) { return 1 + 0.35f * Wobble(time, 19); };
    const Contour gusts = [](float time) { return 1500 + 400 * Wobble(time, 0.9f); };
    const Signal roar = Distort(LowPass(Noise(kSeconds, 1), 320, 1.4f) * 5 * flicker, 2);
    const Signal wind = BandPass(Noise(kSeconds, 2), gusts, 0.9f) * 0.9f;
    const Signal whistle = BandPass(Noise(kSeconds, 3), 3300, 40) * 1.6f;
    return Normalize(CrossfadeLoop(roar * 0.6f + wind + whistle, 0.5f), 0.55f);
}

/// The flame pops out, and a valve lets the pressure go.
Signal BoostEnd() {
    const Contour chatter = [](float time) { return 0.7f + 0.3f * std::sin(kTau * 24 * time); };
    const Signal hiss = BandPass(Noise(0.7f, 4), Glide(4200, 1500, 0.5f), 2) * chatter * Decay(0.015f, 0.11f);
    const Signal pop = LowPass(Noise(0.4f, 5), Glide(500, 120, 0.2f), 1.5f) * Decay(0.002f, 0.05f);
    return Finish(hiss * 1.6f + pop * 3, 0.45f);
}

/// A full tank drops into its cradle, its valve opens with a hiss, and the burner lights again.
Signal ReserveTank() {
    const Signal clunk = Struck(170, {{1, 1, 0.03f}, {2.32f, 0.6f, 0.02f}, {4.1f, 0.4f, 0.012f}, {6.7f, 0.2f, 0.006f}});
    const Signal latch = HighPass(Noise(0.05f, 11), 2500) * Decay(0.0003f, 0.004f);
    const Signal hiss = BandPass(Noise(0.5f, 12), Glide(2600, 5200, 0.4f), 1.5f) * Decay(0.02f, 0.1f);
    const Signal light =
        LowPass(Noise(0.45f, 13), Glide(200, 900, 0.3f), 1.3f) * Through({{0, 0}, {0.25f, 1}, {0.45f, 0}});
    Signal sound = clunk * 0.8f + latch * 1.5f;
    sound.Add(latch * 1.1f, 0.07f).Add(hiss * 0.9f, 0.1f).Add(light * 2.2f, 0.22f);
    return Finish(Reverb(sound, 0.3f, 0.1f), 0.5f);
}

/// Long enough for the whole brake reserve, wherever in its first second it is begun.
Signal Skid() {
    constexpr float kSeconds = 4;
    const Contour pitch = [](float time) { return 1020 - 35 * time + 38 * Wobble(time, 7); };
    const Contour grip = [](float time) { return 0.75f + 0.25f * Wobble(time, 11); };
    const Contour overtone = [pitch](float time) { return pitch(time) * 1.47f; };
    const Signal squeal = Fm(kSeconds, pitch, 1, 0.9f) * 0.2f + BandPass(Noise(kSeconds, 6), pitch, 22) * 3 +
                          BandPass(Noise(kSeconds, 7), overtone, 26) * 2.2f;
    const Signal scrub = BandPass(Noise(kSeconds, 8), 420, 0.7f) * 0.9f;
    return Finish((squeal * grip + scrub) * Through({{0, 1}, {3.7f, 1}, {kSeconds, 0}}), 0.5f);
}

Signal Thump(float hertz) { return Tone(Wave::Sine, 0.7f, Glide(hertz, hertz * 0.4f, 0.12f)) * Decay(0.001f, 0.07f); }

/// `count` pieces that land one after another, each with a pitch of its own about `hertz`.
Signal Debris(int count, float seconds, float hertz, float ring, unsigned seed) {
    Signal debris;
    const Signal dice = Noise(0.01f, seed);
    for (int piece = 0; piece < count; ++piece) {
        const auto roll = [&](int die) { return dice.samples[static_cast<size_t>(piece) * 2 + die]; };
        const float when = std::pow(std::abs(roll(0)), 1.6f);
        const Signal clink = Struck(hertz * std::exp2(roll(1) * 0.7f),
                                    {{1, 1, ring}, {1.59f, 0.7f, ring * 0.7f}, {2.65f, 0.4f, ring * 0.4f}});
        debris.Add(clink * (1 - 0.85f * when), 0.02f + when * seconds);
    }
    return debris;
}

/// Sheet metal folding, and then glass.
Signal CarHit(unsigned seed) {
    const float panel = 150 + 37 * static_cast<float>(seed);
    const Contour crumple = [](float time) { return 0.6f + 0.4f * Wobble(time, 47); };
    const Signal crunch = BandPass(Noise(0.8f, seed), Glide(2200, 500, 0.3f), 0.8f) * crumple * Decay(0.001f, 0.08f);
    const Signal metal =
        Struck(panel, {{1, 1, 0.07f}, {2.21f, 0.8f, 0.06f}, {3.73f, 0.6f, 0.05f}, {6.4f, 0.4f, 0.03f}});
    const Signal impact = Distort(Thump(130) + crunch * 2.5f + metal * 0.4f, 3);
    return Finish(Reverb(impact + Debris(34, 0.9f, 4300, 0.014f, seed) * 0.09f, 0.6f, 0.14f), 0.9f);
}

/// Boards snapping, and a hollow drum bouncing away.
Signal ConstructionHit(unsigned seed) {
    const Signal crack = HighPass(Noise(0.3f, seed), 700) * Decay(0.0005f, 0.022f);
    Signal sound = Distort(Thump(105) + crack * 1.3f, 3) + Debris(16, 0.8f, 620, 0.009f, seed + 10) * 0.2f;
    const Signal drum =
        Struck(120 + 21 * static_cast<float>(seed), {{1, 1, 0.04f}, {1.9f, 0.5f, 0.03f}, {3.3f, 0.3f, 0.015f}});
    sound.Add(drum * 0.35f, 0.02f).Add(drum * 0.2f, 0.38f).Add(drum * 0.1f, 0.62f);
    return Finish(Reverb(sound, 0.5f, 0.14f), 0.9f);
}

const Family kBike("bike", {
                               {"boost", Boost},
                               {"boost-end", BoostEnd},
                               {"reserve-tank", ReserveTank},
                               {"skid", Skid},
                               {"car-hit-1", [] { return CarHit(1); }},
                               {"car-hit-2", [] { return CarHit(2); }},
                               {"car-hit-3", [] { return CarHit(3); }},
                               {"construction-hit-1", [] { return ConstructionHit(1); }},
                               {"construction-hit-2", [] { return ConstructionHit(2); }},
                           });

}  // namespace
}  // namespace velo::bake
