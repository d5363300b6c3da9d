/*
 * Renders what other vehicles, the police radio and the pick-ups sound like. Horn, Cruising,
 * Siren, Dispatch and Chime take parameters, and the table at the end fixes their numbers for each
 * named sound. Engines and sirens are loops, closed by CrossfadeLoop and levelled by Normalize.
 * The rest are one-shots that end in Finish, the pick-ups by way of Sparkling.
 */
#include <cmath>

#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"
#include "bake/Speech.h"

namespace velo::bake {
namespace {

/// Reeds behind a flared bell. It outlasts the longest honk, since the car cuts it off.
Signal Horn(std::initializer_list<float> notes, float bellHertz, float drive) {
    constexpr float kSeconds = 1.5f;
    Signal reeds;
    for (const float note : notes) {
        // Each reed scoops up from 0.8 of a semitone below its note, as if the air took a moment
        // to reach pressure.
        const Contour pitch = Glide(Note(note - 0.8f), Note(note), 0.05f);
        reeds.Add(Tone(Wave::Saw, kSeconds, pitch) * 0.4f + Tone(Wave::Square, kSeconds, pitch) * 0.2f);
    }
    // The reeds are distorted as one sum and not one by one, so the notes of the chord grind
    // against each other. More `drive` makes a rougher horn.
    const Signal rasp = Distort(reeds, drive);
    // The bell is a resonant band over a duller bed that is cut an octave higher: 900 for the big
    // horn means a cut at 1800 Hz.
    const Signal voiced = LowPass(rasp, bellHertz * 2) * 0.5f + BandPass(rasp, bellHertz, 2.5f);
    return Finish(voiced * Through({{0, 0}, {0.015f, 1}, {kSeconds - 0.1f, 0.9f}, {kSeconds, 0}}), 0.75f);
}

/// Firing pulses under the roar of tyres.
Signal Cruising(float firingHertz, float clatter) {
    constexpr float kSeconds = 2.5f;
    const Signal firing = Tone(Wave::Saw, kSeconds, firingHertz) + Tone(Wave::Saw, kSeconds, firingHertz / 2) * 0.6f;
    // Knocks once for every two firings, in step with the lower saw: 92 Hz gives 46 knocks a
    // second. Each starts at `clatter` and has faded below one percent of it when the next one
    // begins.
    const Contour knock = [=](float t) { return clatter * std::exp(-5 * std::fmod(t * firingHertz / 2, 1.f)); };
    const Signal motor =
        LowPass(Distort(firing, 2), firingHertz * 6) + BandPass(Noise(kSeconds, 2), 1500, 1.5f) * knock;
    const Signal tyres = LowPass(BandPass(Noise(kSeconds, 3), 650, 0.8f), 2600) * 3.2f;
    return Normalize(CrossfadeLoop(motor * 0.6f + tyres, 0.5f), 0.55f);
}

/// Sweeps up and down once in each `period`.
Signal Siren(float period, float lowHertz, float highHertz) {
    // The length has to be a whole number of periods, so that the pitch is back at its lowest
    // where the loop joins: one wail of 3.2 s or ten yelps of 0.32 s.
    constexpr float kSeconds = 3.2f, kOverlap = 0.03f;
    const Contour pitch = [=](float t) {
        // The root turns the cosine into the size of a half-speed sine, so the pitch lingers near
        // the top and turns sharply at the bottom. The wail starts at 620 Hz, passes about 1157 at
        // 0.8 s and peaks at 1380 at 1.6 s.
        return lowHertz + (highHertz - lowHertz) * std::sqrt(0.5f - 0.5f * std::cos(kTau * t / period));
    };
    // Rendered longer by the overlap, to give the crossfade something to blend beyond the whole
    // periods.
    const Signal driver = Tone(Wave::Square, kSeconds + kOverlap, pitch);
    return Normalize(CrossfadeLoop(LowPass(BandPass(driver, 1500, 0.9f), 4200), kOverlap), 0.5f);
}

Signal Swerve() {
    constexpr float kSeconds = 1.7f;
    // The pitch sinks by 12 percent of `hertz` a second while it trembles. `wobble` is in radians
    // a second, so 61 is near 10 Hz and 83 near 13; the two differ to keep the squeals from moving
    // as one.
    const auto squeal = [](float hertz, float wobble) {
        return Fm(
            kSeconds, [=](float t) { return hertz * (1 - 0.12f * t + 0.025f * std::sin(t * wobble)); }, 0.503f, 1.1f);
    };
    const Signal rubber = squeal(1180, 61) + squeal(1490, 83) * 0.6f + BandPass(Noise(kSeconds), 2100, 2) * 2.5f;
    return Finish(rubber * Through({{0, 0}, {0.08f, 1}, {1, 0.7f}, {kSeconds, 0}}), 0.6f);
}

/// A wall of air that arrives high and leaves low.
Signal PassBy() {
    constexpr float kSeconds = 0.75f;
    const Contour swell = Through({{0, 0}, {0.1f, 1}, {0.25f, 0.65f}, {kSeconds, 0}});
    const Signal hiss = BandPass(Noise(kSeconds, 4), Glide(2600, 420, 0.4f), 1.3f);
    const Signal buffet = LowPass(Noise(kSeconds, 5), Glide(420, 110, 0.4f), 1.6f) * 3.5f;
    // Squaring the swell sharpens the arrival: the shoulder at 0.65 comes out at about 0.42.
    return Finish(LowPass(hiss + buffet, 6500) * swell * swell, 0.75f);
}

/// A line over the police radio, between two bursts of static.
Signal Dispatch(const std::string& line) {
    const Signal speech = Normalize(Speak(line, {.speaker = "slt", .hertz = 175, .melody = 14, .speed = 1.12f}), 1);
    const Signal squelch = Noise(0.09f, 6) * 0.35f;
    // The opening burst ends at 0.09 s, the words start at 0.12, and the closing burst follows
    // 0.02 s after they end. Faint hiss runs underneath, so the channel sounds open in the gaps.
    Signal air = squelch + Noise(speech.Seconds() + 0.2f, 7) * 0.025f;
    air.Add(Distort(speech, 4), 0.12f).Add(squelch, speech.Seconds() + 0.14f);
    // Filtering comes last and takes in speech, hiss and bursts alike, so they all seem to come
    // from the same small speaker.
    return Finish(LowPass(HighPass(air, 520), 2900, 1.3f), 0.75f);
}

/// Bells, one after another.
Signal Chime(std::initializer_list<float> notes, float spacing) {
    Signal run;
    float at = 0;
    for (const float note : notes) {
        // The higher partials die sooner, and those at 3.01 and 5.4 are off the harmonic series,
        // which makes it metal and not a string.
        run.Add(Struck(Note(note), {{1, 1, 0.1f}, {2, 0.45f, 0.07f}, {3.01f, 0.25f, 0.04f}, {5.4f, 0.12f, 0.02f}}), at);
        at += spacing;
    }
    return run;
}

Signal Sparkling(Signal sound) { return Finish(Reverb(std::move(sound), 0.6f, 0.2f), 0.75f); }

Signal CollectBoost() {
    const Signal valve = Struck(620, {{1, 1, 0.03f}, {2.3f, 0.7f, 0.02f}, {4.1f, 0.4f, 0.01f}});
    // The gas swells to its loudest at 0.25 s, so the chime that enters at 0.2 s seems to burst
    // out of it.
    const Signal gas = BandPass(Noise(0.4f), Glide(900, 6000, 0.35f), 3) * Through({{0, 0}, {0.25f, 3}, {0.4f, 0}});
    return Sparkling((valve + gas).Add(Chime({83, 88}, 0.07f) * 0.7f, 0.2f));
}

Signal CollectInvincible() {
    Signal chord;
    for (const float note : {52.f, 59.f, 64.f, 68.f}) chord.Add(Tone(Wave::Saw, 1, Note(note)) * 0.3f);
    // The slow attack and the opening filter work together, so the chord blooms under the run of
    // bells and then gets out of their way.
    const Signal swell = LowPass(chord, Glide(300, 5000, 0.35f), 2) * Decay(0.2f, 0.12f);
    return Sparkling(swell + Chime({76, 80, 83, 88, 92, 95}, 0.05f) * 0.6f);
}

const Family kTraffic{"traffic",
                      {
                          {"horn-small-1",
                           [] {
                               return Horn({69, 73}, 2300, 2.5f);
                           }},
                          {"horn-small-2",
                           [] {
                               return Horn({72, 75}, 2700, 2);
                           }},
                          {"horn-pickup",
                           [] {
                               return Horn({62, 65.2f}, 1600, 3.5f);
                           }},
                          {"horn-big",
                           [] {
                               return Horn({49, 52, 56.1f}, 900, 5);
                           }},
                          {"engine-car", [] { return Cruising(92, 0.3f); }},
                          {"engine-truck", [] { return Cruising(52, 2.2f); }},
                          {"siren-wail", [] { return Siren(3.2f, 620, 1380); }},
                          {"siren-yelp", [] { return Siren(0.32f, 680, 1450); }},
                          {"swerve", Swerve},
                          {"pass-by", PassBy},
                          {"roadblock-1", [] { return Dispatch("Road block ahead!"); }},
                          {"roadblock-2", [] { return Dispatch("All units, close the road!"); }},
                          {"collect-multiplier",
                           [] {
                               return Sparkling(Chime({76, 80, 83, 88}, 0.055f));
                           }},
                          {"collect-revive",
                           [] {
                               return Sparkling(Chime({71, 76, 71, 83}, 0.11f));
                           }},
                          {"collect-boost", CollectBoost},
                          {"collect-invincible", CollectInvincible},
                      }};

}  // namespace
}  // namespace velo::bake
