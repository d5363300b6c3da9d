/*
 * Builds the sounds of buttons, dialogs, rewards and the like by layering a few small parts at set
 * times. Snap, Wood, Bell, Thump, Whoosh and Stab each make one part, and the recipes scale them
 * and add them at offsets in seconds. Most then pass through InRoom, which gives them a shared
 * short reverb and a peak level; the rest go to Finish directly. The noise is seeded, so a sound
 * comes out the same at each bake.
 */
#include <algorithm>
#include <cmath>

#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"

// The interface sounds like a workshop: switches, wood, air and small bells. Whatever has a pitch is in E major.
namespace velo::bake {
namespace {

// Note numbers, with twelve to the octave, so that kE3 - 12 is the E below, at about 82 hertz.
constexpr float kE3 = 52, kE5 = 76, kGSharp5 = 80, kB5 = 83, kE6 = 88, kGSharp6 = 92, kB6 = 95;

Signal Snap(float hertz, unsigned seed = 1) {
    return BandPass(Noise(0.04f, seed), hertz, 1.5f) * Decay(0.0003f, 0.003f);
}

Signal Wood(float hertz) { return Struck(hertz, {{1, 1, 0.012f}, {2.57f, 0.5f, 0.007f}, {4.9f, 0.25f, 0.004f}}); }

// The partial at 1.004 beats slowly against the fundamental: at E6, about 1319 hertz, some five
// times a second. The higher partials die sooner, so the strike is bright and the ring mellow.
Signal Bell(float note, float halfLife) {
    return Struck(Note(note), {{1, 1, halfLife},
                               {1.004f, 0.4f, halfLife},
                               {2.01f, 0.35f, halfLife * 0.7f},
                               {2.76f, 0.3f, halfLife * 0.4f},
                               {5.4f, 0.15f, halfLife * 0.2f}});
}

// The pitch drops from 2.2 times `hertz` within 0.05 seconds, which gives the blow its punch.
Signal Thump(float hertz) { return Tone(Wave::Sine, 0.3f, Glide(hertz * 2.2f, hertz, 0.05f)) * Decay(0.001f, 0.028f); }

/// Air that sweeps between two pitches, and is loudest at the fraction `crest` of its length.
Signal Whoosh(float seconds, float fromHertz, float toHertz, float crest) {
    // `crest` has to lie between 0 and 1, or the points would be out of order.
    const Contour swell = Through({{0, 0}, {seconds * crest, 1}, {seconds, 0}});
    const Contour sweep = Glide(fromHertz, toHertz, seconds);
    // Multiplying by the swell twice squares it, so where it stands at 0.5 the air is at 0.25, and
    // the crest is sharper.
    return LowPass(BandPass(Noise(seconds), sweep, 2.2f), 6000) * swell * swell;
}

/// Two saws a little apart, behind a filter that closes.
Signal Stab(float note, float seconds, float brightHertz) {
    // The saws are 0.16 of a semitone apart, which at E3 makes them beat about one and a half
    // times a second.
    const Signal saws = Tone(Wave::Saw, seconds, Note(note - 0.08f)) + Tone(Wave::Saw, seconds, Note(note + 0.08f));
    return LowPass(saws, Glide(brightHertz, brightHertz / 6, seconds), 1.4f) * Decay(0.004f, seconds / 7);
}

Signal InRoom(Signal dry, float peak) { return Finish(Reverb(std::move(dry), 0.25f, 0.12f, 0.5f), peak); }

Signal Click() { return InRoom(Wood(Note(kB5)) + Snap(3800) * 1.5f + Thump(170) * 0.35f, 0.6f); }

Signal Tick() { return Finish(Wood(Note(kB6)) + Snap(6000) * 1.2f, 0.35f); }

Signal MainButton() {
    Signal sound = Thump(Note(kE3 - 12)) + Snap(2600) * 2 + Wood(Note(kE5)) * 0.6f;
    // Root, fifth, octave and the fifth above, without a third. Each note is distorted by itself,
    // before the mix, so that the notes don't grind against each other.
    for (const float step : {0.f, 7.f, 12.f, 19.f}) sound.Add(Distort(Stab(kE3 + step, 0.45f, 5000), 2) * 0.16f, 0.02f);
    return InRoom(sound.Add(Bell(kE6, 0.06f) * 0.15f, 0.05f), 0.8f);
}

/// A lever that leaves one seat and lands in the other.
Signal Toggle(float fromNote, float toNote) {
    Signal sound = (Wood(Note(fromNote)) + Snap(3000)) * 0.55f;
    // The landing comes 0.055 seconds after the release and is louder. Its snap has another seed,
    // so the two clicks differ in grain.
    return InRoom(sound.Add(Wood(Note(toNote)) + Snap(4200, 2) * 1.4f + Thump(150) * 0.3f, 0.055f), 0.55f);
}

Signal DialogIn() {
    // The air crests at 0.7 of 0.24 seconds, about 0.17, and the thump lands just behind it at
    // 0.18.
    return InRoom((Whoosh(0.24f, 350, 2600, 0.7f) * 3).Add(Thump(120) * 0.5f + Bell(kB5, 0.04f) * 0.18f, 0.18f), 0.55f);
}

Signal DialogOut() { return InRoom(Whoosh(0.26f, 2400, 300, 0.25f) * 3 + Wood(Note(kE5)) * 0.25f, 0.45f); }

Signal Swipe() { return Finish(Whoosh(0.18f, 900, 4200, 0.45f) + Whoosh(0.18f, 300, 700, 0.4f), 0.4f); }

Signal Coin() {
    Signal sound = Bell(kGSharp6, 0.02f) * 0.7f + Snap(7000) * 1.5f;
    sound.Add(Bell(kB6, 0.06f) + Snap(8000, 2), 0.06f);
    return InRoom(sound.Add(Bell(kB6 + 0.1f, 0.03f) * 0.25f, 0.13f), 0.55f);
}

Signal Reward() {
    constexpr float kNoteSeconds = 0.075f;
    Signal sound;
    float time = 0;
    for (const float note : {kE5, kGSharp5, kB5, kE6}) {
        sound.Add(Bell(note, 0.09f) * 0.5f + Stab(note - 12, 0.3f, 5000) * 0.2f, time);
        time += kNoteSeconds;
    }
    // `time` is now 0.3, one step after the last note of the run, so the closing chord falls on
    // the beat.
    for (const float note : {kE5, kB5, kE6, kGSharp6}) {
        sound.Add(Bell(note, 0.16f) * 0.3f + Stab(note - 24, 1.2f, 6000) * 0.2f, time);
    }
    const Signal shimmer = HighPass(Noise(1.2f), 8000) * Decay(0.02f, 0.12f) * 0.12f;
    sound.Add(shimmer + Thump(Note(kE3 - 12)) * 0.7f, time);
    // The echo is two notes of the run long, so its repeats land in time with the notes.
    return Finish(Reverb(Echo(sound, 2 * kNoteSeconds, 0.2f), 1.1f, 0.2f), 0.8f);
}

/// Two sour grunts, the second lower.
Signal Denied() {
    const auto grunt = [](float note, float seconds) {
        // The reeds are a semitone apart, and that clash is what sounds sour.
        const Signal reeds =
            Tone(Wave::Square, seconds, Note(note)) + Fm(seconds, Note(note + 1), 2, Decay(0.01f, 0.1f));
        const Contour gate = Through({{0, 0}, {0.006f, 1}, {seconds * 0.6f, 0.7f}, {seconds, 0}});
        return LowPass(reeds, Glide(1600, 450, seconds), 2) * gate * 0.4f + Thump(90) * 0.5f;
    };
    return InRoom(grunt(kE3, 0.11f).Add(grunt(kE3 - 3, 0.2f), 0.14f), 0.55f);
}

/// Something loose inside a wooden crate that is shaken harder and harder, over a roll that swells to the lid
/// bursting: as long as the shaking on screen.
Signal BoxShake() {
    constexpr float kSeconds = 2.4f;
    Signal sound(kSeconds);
    int knock = 0;
    // `time` moves on by the old gap before the gap shrinks. The floor of 0.035 also lets the loop
    // end: gaps that shrank by 0.93 for ever would add up to 0.16 / 0.07, about 2.29 seconds,
    // short of the 2.3 where it stops.
    for (float time = 0, gap = 0.16f; time < kSeconds - 0.1f; time += gap, gap = std::max(gap * 0.93f, 0.035f)) {
        const float strength = 0.35f + 0.65f * time / kSeconds;
        // Every third knock is an E and the others the B above. The seed follows the knock, so
        // successive snaps differ.
        const Signal rattle = Wood(Note(knock % 3 == 0 ? kE3 + 12 : kE3 + 19)) * 0.8f + Snap(1800, knock + 3) * 1.4f;
        sound.Add(rattle * strength, time);
        sound.Add(Snap(3200, knock + 40) * 0.6f * strength, time + gap * 0.45f);
        ++knock;
    }
    const Contour swell = Through({{0, 0.05f}, {kSeconds - 0.15f, 1}, {kSeconds, 0.3f}});
    const Contour flutter = [](float time) { return 0.6f + 0.4f * std::sin(kTau * 28 * time); };
    const Signal roll = BandPass(Noise(kSeconds, 9), Glide(700, 2400, kSeconds), 1.2f) * flutter * swell;
    // The lid bursts at 2.28 seconds, just after the roll has crested at 2.25.
    sound.Add(roll * 0.5f).Add(Thump(Note(kE3 - 12)) * 0.8f + Snap(2400, 77) * 2, kSeconds - 0.12f);
    return InRoom(sound, 0.6f);
}

/// A rubber stamp comes down on the finished challenge, and sparks fly up from it.
Signal Stamp() {
    Signal sound = Thump(Note(kE3 - 12)) * 1.2f + Snap(900, 5) * 2.5f + Wood(Note(kE3 + 7)) * 0.5f;
    float time = 0.05f;
    for (const float note : {kE6, kB5, kGSharp6, kE6, kB6, kGSharp6 + 12}) {
        // The note number doubles as the seed, which gives sparks of different pitch a different
        // crackle.
        sound.Add(Bell(note, 0.05f) * 0.22f + Snap(9000, static_cast<unsigned>(note)) * 0.4f, time);
        time += 0.028f;
    }
    const Signal fizz = HighPass(Noise(0.5f, 12), 6000) * Decay(0.01f, 0.08f) * 0.15f;
    return InRoom(sound.Add(fizz, 0.05f), 0.65f);
}

const Family kInterface("ui", {
                                  {"click", Click},
                                  {"main-button", MainButton},
                                  {"toggle-on", [] { return Toggle(kE5, kB5); }},
                                  {"toggle-off", [] { return Toggle(kB5, kE5); }},
                                  {"dialog-in", DialogIn},
                                  {"dialog-out", DialogOut},
                                  {"swipe", Swipe},
                                  {"tick", Tick},
                                  {"coin", Coin},
                                  {"reward", Reward},
                                  {"denied", Denied},
                                  {"box-shake", BoxShake},
                                  {"stamp", Stamp},
                              });

}  // namespace
}  // namespace velo::bake
