/*
 * Renders the sounds of a run from three parts: Rush for moving air, Chime for bells and Clack for
 * machinery. The recipes layer these at offsets in seconds, then mostly add a reverb and end in
 * Finish. The ambience is a loop, so it is crossfaded and normalised instead. The shouted lines
 * start from synthetic speech, which Loudhailer squeezes through a small horn.
 */
#include <cmath>

#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"
#include "bake/Speech.h"

// What a run sounds like apart from its vehicles: the air, the score, and the bill. Pitches are in E major.
namespace velo::bake {
namespace {

constexpr float kB5 = 83, kE6 = 88, kGSharp6 = 92, kB6 = 95;

// The modulation dies twice as fast as the loudness, so the bell strikes bright and rings out
// plain. Nine half-lives bring the level down to about 1/512 before the signal ends.
Signal Chime(float note, float halfLife) {
    return Fm(halfLife * 9, Note(note), 3, Decay(0.001f, halfLife / 2)) * Decay(0.002f, halfLife);
}

// `crest` is the share of the length at which the air peaks, and must lie between 0 and 1: 0.35 of
// 0.6 s is 0.21 s. Multiplying by the swell twice squares it, so a swell of 0.5 gives a level of
// 0.25.
Signal Rush(float seconds, float fromHertz, float toHertz, float crest) {
    const Contour swell = Through({{0, 0}, {seconds * crest, 1}, {seconds, 0}});
    return BandPass(Noise(seconds), Glide(fromHertz, toHertz, seconds), 1.6f) * swell * swell;
}

Signal Clack(float hertz, unsigned seed) {
    const Signal body = Struck(hertz, {{1, 1, 0.01f}, {1.83f, 0.6f, 0.008f}, {3.1f, 0.4f, 0.005f}});
    return body + BandPass(Noise(0.05f, seed), hertz * 4) * Decay(0.0004f, 0.005f) * 2;
}

Signal Ambience() {
    constexpr float kSeconds = 9;
    // Stays between 0.4 and 1, which moves the air's band between 280 and 700 Hz as well as its
    // level. Neither sine completes whole cycles in nine seconds, so the ends don't match and the
    // crossfade has to join them.
    const auto gusts = [](float time) { return 0.7f + 0.2f * std::sin(time * 0.9f) + 0.1f * std::sin(time * 2.3f); };
    const Signal rumble = LowPass(LowPass(Noise(kSeconds, 2), 160), 160) * 5;
    const Signal air = BandPass(
                           Noise(kSeconds, 3), [gusts](float time) { return 700 * gusts(time); }, 0.8f) *
                       gusts;
    return Normalize(CrossfadeLoop(rumble + air, 1), 0.25f);
}

Signal CloseCall() {
    Signal sound = Rush(0.22f, 3200, 700, 0.2f) * 1.6f + Chime(kB5, 0.03f) * 0.5f;
    return Finish(Reverb(sound.Add(Chime(kE6, 0.05f) * 0.6f, 0.055f), 0.4f, 0.12f), 0.6f);
}

Signal Perfect() {
    Signal sound = Rush(0.26f, 4200, 800, 0.2f) * 1.6f;
    float time = 0;
    for (const float note : {kB5, kE6, kGSharp6, kB6}) {
        // Later notes ring longer: the half-life is 0.04 s for the first and 0.094 s for the last,
        // which starts at 0.135 s.
        sound.Add(Chime(note, 0.04f + time * 0.4f) * 0.5f, time);
        time += 0.045f;
    }
    return Finish(Reverb(sound, 0.7f, 0.2f), 0.7f);
}

Signal Surge() {
    const Signal growl = LowPass(Tone(Wave::Saw, 0.55f, Glide(70, 150, 0.4f)), Glide(300, 1400, 0.3f), 2);
    return Finish(Distort(growl, 3) * Decay(0.05f, 0.09f) * 0.4f + Rush(0.55f, 400, 2200, 0.3f) * 2, 0.6f);
}

/// Time sinking: a boom, and a drone that falls.
Signal SlowMotion() {
    constexpr float kSeconds = 3.6f;
    const Contour fall = Glide(190, 46, 1.1f);
    // The saw and the FM tone share one pitch contour, so they stay in tune with each other all
    // the way down.
    const Signal drone =
        LowPass(Tone(Wave::Saw, kSeconds, fall) + Fm(kSeconds, fall, 1.5f, 1), Glide(1500, 160, 1.6f), 2);
    const Signal boom = Tone(Wave::Sine, 1.5f, Glide(110, 38, 0.3f)) * Decay(0.003f, 0.22f);
    return Finish(Reverb(drone * Decay(0.03f, 0.8f) * 0.4f + boom + Rush(1.2f, 2400, 150, 0.1f) * 2, 1.5f, 0.3f), 0.7f);
}

/// One line on an adding machine.
Signal BillItem() {
    Signal sound = Clack(520, 1);
    sound.Add(Clack(760, 2) * 0.6f, 0.045f).Add(Clack(340, 3), 0.1f);
    return Finish(Reverb(sound, 0.25f, 0.1f), 0.6f);
}

/// The till: its lever, its bell, and the drawer rolling out.
Signal BillTotal() {
    Signal sound = Clack(300, 4);
    sound.Add(Clack(450, 5), 0.07f);
    // The partials at 1 and 1.006 beat about twelve times a second at this pitch, which gives the
    // bell its shimmer.
    sound.Add(
        Struck(Note(kB6), {{1, 1, 0.22f}, {1.006f, 0.5f, 0.2f}, {2.32f, 0.5f, 0.12f}, {3.9f, 0.25f, 0.06f}}) * 0.6f,
        0.14f);
    // The drawer is loudest 0.24 s into its roll and stops at 0.48 s, just as the last clack
    // lands.
    sound.Add(Rush(0.3f, 900, 1500, 0.8f) * 1.2f, 0.18f).Add(Clack(180, 6), 0.48f);
    return Finish(Reverb(sound, 0.5f, 0.15f), 0.8f);
}

Signal Loudhailer(const std::string& words, float hertz) {
    // The band is narrowed before the drive, so the harmonics that the distortion adds are kept
    // and make the voice harsh.
    const Signal voice = Normalize(Speak(words, {.speaker = "awb", .hertz = hertz, .speed = 1.05f}), 1);
    return Finish(Echo(Distort(BandPass(voice, 1400, 0.9f), 6), 0.13f, 0.2f), 0.7f);
}

const Family kRun("run",
                  {
                      {"ambience", Ambience},
                      {"close-call", CloseCall},
                      {"perfect", Perfect},
                      {"surge", Surge},
                      {"woosh", [] { return Finish(Rush(0.6f, 1800, 260, 0.35f), 0.6f); }},
                      {"slow-motion", SlowMotion},
                      {"bill-item", BillItem},
                      {"bill-total", BillTotal},
                      {"pull-over", [] { return Loudhailer("You on the motorcycle! Pull over, right now!", 135); }},
                      {"all-units", [] { return Loudhailer("All units, the suspect is heading north. Fast!", 115); }},
                  });

}  // namespace
}  // namespace velo::bake
