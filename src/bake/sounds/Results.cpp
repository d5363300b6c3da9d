/*
 * Plays short brass phrases and a tick loop, with pitches given as semitone numbers and offsets in
 * seconds. Chord stacks four Brass voices, the stings place chords or single voices along a line,
 * and InHall gives each sting the same reverb and level. The tally skips the hall, since it has to
 * repeat without a tail.
 */
#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"

// The stings of the end screen, for a brass section and a drum.
namespace velo::bake {
namespace {

constexpr float kE3 = 52, kE4 = 64;

/// `droop` is the semitones that it sags by as it ends.
Signal Brass(float note, float seconds, float droop = 0) {
    // The two saws lie 0.14 of a semitone apart, so they beat slowly and sound like more than one
    // player.
    const auto voice = [&](float detune) {
        return Tone(Wave::Saw, seconds, Glide(Note(note + detune), Note(note + detune - droop), seconds));
    };
    // One contour shapes both loudness and brightness: at its peak the filter opens to 3000 Hz, at
    // 0.7 to 2220, and at silence it is back at 400. The points stay in order only while `seconds`
    // * 0.7 exceeds 0.03.
    const Contour breath = Through({{0, 0}, {0.03f, 1}, {seconds * 0.7f, 0.7f}, {seconds, 0}});
    return LowPass(
               voice(-0.07f) + voice(0.07f), [breath](float time) { return 400 + 2600 * breath(time); }, 1.2f) *
           breath;
}

// `third` counts semitones above the root. 4 makes a major chord, and 7 doubles the fifth and
// leaves the chord bare.
Signal Chord(float root, float third, float seconds) {
    return (Brass(root - 12, seconds) + Brass(root, seconds) + Brass(root + third, seconds) +
            Brass(root + 7, seconds)) *
           0.5f;
}

Signal Drum() {
    return Tone(Wave::Sine, 0.5f, Glide(150, 48, 0.08f)) * Decay(0.001f, 0.07f) * 2 +
           HighPass(Noise(1.4f), 5000) * Decay(0.002f, 0.2f) * 0.35f;
}

Signal InHall(Signal dry) { return Finish(Reverb(std::move(dry), 1.2f, 0.2f), 0.75f); }

Signal Wipeout() {
    Signal sound = Chord(kE3 + 3, 7, 0.17f);
    sound.Add(Chord(kE3 + 5, 7, 0.17f), 0.19f).Add(Chord(kE3, 7, 0.9f) + Drum(), 0.42f);
    // Levelled before the drive, so that the amount of distortion doesn't hang on how many voices
    // overlap.
    return InHall(Distort(Normalize(sound, 1), 2.5f));
}

Signal Won() {
    Signal sound;
    for (int beat = 0; beat < 3; ++beat) sound.Add(Chord(kE4 - 5, 4, 0.11f), 0.13f * beat);
    return InHall(sound.Add(Chord(kE4 - 2, 4, 0.24f), 0.39f)
                      .Add(Chord(kE4, 4, 1.1f) + Brass(kE4 + 12, 1.1f) * 0.6f + Drum(), 0.66f));
}

Signal Lost() {
    Signal sound;
    // Steps down through 59, 58 and 57, each sagging a little, before the long note on 56 sags by
    // 1.5.
    for (int step = 0; step < 3; ++step) sound.Add(Brass(kE3 + 7 - step, 0.3f, 0.3f), 0.33f * step);
    return InHall(sound.Add(Brass(kE3 + 4, 1.1f, 1.5f), 1));
}

Signal Tally() {
    constexpr float kTick = 0.05f;
    Signal sound;
    // The loop is exactly eight ticks, 0.4 s, so the beat carries on over the seam. The count has
    // to stay even, or two ticks of the same pitch would meet there.
    for (int tick = 0; tick < 8; ++tick) {
        sound.Add(Struck(tick % 2 == 0 ? 1980 : 1660, {{1, 1, 0.005f}, {2.6f, 0.4f, 0.003f}}), 0.01f + kTick * tick);
    }
    return Normalize(WrapLoop(sound, 8 * kTick), 0.3f);
}

const Family kResults("results", {{"wipeout", Wipeout}, {"won", Won}, {"lost", Lost}, {"tally", Tally}});

}  // namespace
}  // namespace velo::bake
