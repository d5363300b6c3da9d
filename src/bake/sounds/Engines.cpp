#include <cmath>
#include <numbers>
#include <random>

#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"

// An engine is a train of bangs sent down a pipe. What tells one from another is how the bangs are spaced, how sharp
// they are, and where the pipe rings.
namespace velo::bake {
namespace {

struct Engine {
    const char* bike;
    std::vector<float> firings;    ///< Where in its cycle, 0..1, each cylinder fires.
    float idleHertz, cruiseHertz;  ///< Cycles a second. Whole numbers, so that a loop holds whole cycles.
    float pipeHertz;
    float bangSeconds;  ///< Long ones thump, short ones rasp.
    float brightHertz;
    float drive;
};

const Engine kEngines[] = {
    {"Patriot", {0, 0.375f}, 11, 46, 190, 0.0022f, 2600, 3},                   // A twin with an offset crank.
    {"Zipper", {0}, 26, 118, 620, 0.0007f, 4200, 4.5f},                        // A small two-stroke.
    {"Dustdevil", {0}, 17, 74, 370, 0.0011f, 5200, 5},                         // A big single on an open pipe.
    {"Lightning", {0, 0.25f, 0.5f, 0.75f}, 12, 68, 540, 0.0008f, 5000, 2.6f},  // An inline four.
    {"Hog", {0, 0.4375f}, 7, 27, 105, 0.0042f, 1500, 3.4f},                    // A narrow V-twin.
    {"Longhorn", {0, 0.31f}, 6, 23, 135, 0.003f, 2900, 6},                     // The same, without silencers.
};

constexpr float kLoopSeconds = 3;
constexpr float kRidingLoopSeconds = 6;
constexpr float kTailSeconds = 0.2f;

/// `hertz` counts cycles a second; `throttle`, 0..1, makes the bangs louder and rougher.
Signal Bangs(const Engine& engine, float seconds, const Contour& hertz, const Contour& throttle) {
    std::minstd_rand random(7);
    const auto chance = [&random] { return static_cast<float>(random() % 2001) / 1000 - 1; };
    Signal bangs(seconds + kTailSeconds);
    double cycles = 0, due = 0;
    size_t fired = 0;
    for (size_t at = 0; at < SamplesIn(seconds); ++at) {
        cycles += static_cast<double>(hertz(TimeOf(at))) / kRate;
        if (cycles <= due + 1e-3) continue;

        const size_t cylinders = engine.firings.size();
        const float open = throttle(TimeOf(at));
        const float unevenness = 1 - 0.12f * static_cast<float>(fired % cylinders);
        const float strength = (0.35f + 0.65f * open) * unevenness * (1 + 0.18f * chance());
        for (size_t sample = 0; sample < SamplesIn(engine.bangSeconds * 8); ++sample) {
            const float age = TimeOf(sample) / engine.bangSeconds;
            const float puff = age * 6 * std::exp(-age * 3) + std::exp(-age) * chance() * (0.2f + 0.4f * open);
            bangs.samples[at + sample] += puff * strength;
        }
        ++fired;
        const size_t wholeCycles = fired / cylinders;
        due = static_cast<double>(wholeCycles) + engine.firings[fired % cylinders];
    }
    return bangs;
}

Signal Piped(const Engine& engine, const Signal& bangs) {
    const Signal rung = BandPass(bangs, engine.pipeHertz, 3) * 1.6f +
                        BandPass(bangs, engine.pipeHertz * 2.7f, 4) * 1.2f +
                        BandPass(bangs, engine.pipeHertz * 6.1f, 3) * 0.7f;
    return HighPass(LowPass(bangs * 0.7f + rung, engine.brightHertz), 38);
}

Signal Overdriven(const Engine& engine, Signal sound) { return Distort(Normalize(std::move(sound), 1), engine.drive); }

Signal Steady(const Engine& engine, float hertz, float throttle, float peak) {
    const Signal loop = WrapLoop(Piped(engine, Bangs(engine, kLoopSeconds, hertz, throttle)), kLoopSeconds);
    return Normalize(Overdriven(engine, loop), peak);
}

constexpr float kRidingPeak = 0.42f;

/// Flat out, the revs are never quite still: the road, the lean and the wind load the engine by a few per cent either
/// way, so that a bike held at top speed still breathes. Only whole periods fit in the loop, which joins without a
/// seam, and the mean rate stays the cruising one that the game's pitch is reckoned from.
Signal Riding(const Engine& engine) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float> / kRidingLoopSeconds;
    const auto hertz = [&engine](float time) {
        return engine.cruiseHertz * (1 + 0.024f * std::sin(kTurn * time) + 0.011f * std::sin(3 * kTurn * time + 1));
    };
    const auto throttle = [](float time) { return 0.82f + 0.18f * std::sin(2 * kTurn * time + 2); };
    const Signal loop = WrapLoop(Piped(engine, Bangs(engine, kRidingLoopSeconds, hertz, throttle)), kRidingLoopSeconds);
    return Normalize(Overdriven(engine, loop), kRidingPeak);
}

using Points = std::vector<std::pair<float, float>>;

/// `revs` are shares of the cruising rate. It ends where they do.
Signal Played(const Engine& engine, const Points& revs, const Points& throttle) {
    const float seconds = revs.back().first;
    const auto hertz = [&engine, share = Through(revs)](float time) { return engine.cruiseHertz * share(time); };
    Signal sound = Overdriven(engine, Piped(engine, Bangs(engine, seconds, hertz, Through(throttle))));
    sound.samples.resize(SamplesIn(seconds));
    return sound;
}

/// The game hands over to the loop when this ends, so it ends at the loop's pitch and strength.
Signal IntoLoop(Signal sound) {
    const float seconds = sound.Seconds();
    return Normalize(std::move(sound), kRidingPeak) *
           Through({{0, 0}, {0.004f, 1}, {seconds - 0.004f, 1}, {seconds, 0}});
}

Signal Shift(const Engine& engine, float clutchSeconds) {
    const float bite = 0.03f + clutchSeconds;
    Signal sound = Played(engine, {{0, 1.29f}, {0.03f, 1.33f}, {bite, 0.9f}, {bite + 0.12f, 1.02f}, {0.7f, 1}},
                          {{0, 1}, {0.03f, 0}, {bite, 0}, {bite + 0.03f, 1}});
    const Signal lever = Struck(820, {{1, 1, 0.006f}, {2.4f, 0.6f, 0.004f}});
    const Signal backfire = LowPass(Noise(0.12f, 5), 1400) * Decay(0.001f, 0.014f);
    sound.Add(lever * 0.25f, bite * 0.5f).Add(backfire * 0.9f, bite - 0.02f);
    return IntoLoop(Distort(std::move(sound), 1.2f));
}

Signal Entrance(const Engine& engine) {
    return IntoLoop(Played(engine, {{0, 0.6f}, {0.25f, 1.15f}, {0.85f, 1.5f}, {1, 0.92f}, {1.15f, 1.02f}, {1.6f, 1}},
                           {{0, 1}, {0.85f, 1}, {0.88f, 0}, {1, 0}, {1.03f, 1}}));
}

/// Two blips of the throttle.
Signal Rev(const Engine& engine) {
    const Signal sound =
        Played(engine, {{0, 0.3f}, {0.16f, 1.1f}, {0.4f, 0.55f}, {0.65f, 1.5f}, {1.1f, 0.6f}, {1.5f, 0.3f}},
               {{0, 1}, {0.16f, 1}, {0.2f, 0}, {0.4f, 0}, {0.42f, 1}, {0.65f, 1}, {0.72f, 0}});
    return Finish(sound * Through({{0, 1}, {0.9f, 1}, {1.5f, 0}}), 0.6f);
}

Signal Blip(const Engine& engine) {
    const Signal sound = Played(engine, {{0, 0.9f}, {0.22f, 1.55f}, {0.8f, 0.9f}}, {{0, 1}, {0.22f, 1}, {0.3f, 0}});
    return Finish(sound * Through({{0, 0}, {0.06f, 1}, {0.35f, 1}, {0.8f, 0}}), 0.55f);
}

std::vector<Recipe> EngineRecipes() {
    std::vector<Recipe> recipes;
    for (const Engine& engine : kEngines) {
        const auto add = [&](const char* name, Signal (*make)(const Engine&)) {
            recipes.push_back({std::string(engine.bike) + "-" + name, [&engine, make] { return make(engine); }});
        };
        add("idle", [](const Engine& kind) { return Steady(kind, kind.idleHertz, 0, 0.35f); });
        add("loop", Riding);
        add("shift-quick", [](const Engine& kind) { return Shift(kind, 0.1f); });
        add("shift-slow", [](const Engine& kind) { return Shift(kind, 0.18f); });
        add("entrance", Entrance);
        add("rev", Rev);
        add("blip", Blip);
    }
    return recipes;
}

const Family kEngineSounds("engine", EngineRecipes());

}  // namespace
}  // namespace velo::bake
