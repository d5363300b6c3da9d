/*
 * Plays two looping tunes from patterns written as text and melodies written as lists of notes.
 * Riding and Title lay out their sections and hand them in order to a Band, which renders each
 * instrument and mixes it into a left and a right signal. The band's position moves on by a bar at
 * a time, and each sound is placed relative to it. Loop comes last, since it takes the tune's
 * length from that position.
 */
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"

// Two rock tunes in E minor, for drums, bass, two guitars and a lead. Time is counted in sixteenth notes.
namespace velo::bake {
namespace {

// Steps in a bar. The bar patterns here have this many characters; a longer one would spill into
// the next bar.
constexpr int kBar = 16;
// Note numbers for the roots, from the low E of a guitar, about 82 hertz. The bass plays an octave
// beneath them.
constexpr int kE = 40, kG = 43, kA = 45, kB = 47, kC = 48, kD = 50;

struct Sung {
    int note;  ///< 0 is a rest.
    int steps;
};

/// Eight bars. A pattern has a character for each step of a bar: 'x' strikes, 'o' strikes softly or muted, '-' holds.
struct Section {
    std::array<int, 8> roots;
    // These are views, so the text must outlive the section, as string literals do.
    std::string_view kick, snare, hat, bass, guitar;
    // Runs through the whole section, so its steps should add up to 128, eight bars of 16. Empty
    // means no lead.
    std::vector<Sung> hook;
};

// Fades out over the last 0.02 seconds so that a note ends without a click. The note must be
// longer than 0.024 seconds for the points to stay in order.
Contour Held(float seconds) { return Through({{0, 0}, {0.004f, 1}, {seconds - 0.02f, 0.7f}, {seconds, 0}}); }

Signal Kick() {
    // The fast fall from 170 to 50 hertz makes the blow, and the noise added below makes the click
    // of the beater.
    const Signal body = Tone(Wave::Sine, 0.35f, Glide(170, 50, 0.05f)) * Decay(0.001f, 0.05f);
    return Distort(body + BandPass(Noise(0.03f), 3000) * Decay(0.0003f, 0.003f), 2);
}

Signal Snare() {
    const Signal skin = Tone(Wave::Triangle, 0.3f, Glide(260, 180, 0.03f)) * Decay(0.001f, 0.025f);
    return Reverb(skin + BandPass(Noise(0.3f, 2), 3200, 0.5f) * Decay(0.001f, 0.035f) * 1.4f, 0.6f, 0.2f);
}

Signal Cymbal(float halfLife) {
    // Nine half-lives bring it down to 1/512, so the cut at the end isn't heard. The hat lasts
    // about 0.13 seconds and the crash 2.7.
    const float seconds = halfLife * 9;
    return HighPass(Noise(seconds, 3) + Fm(seconds, 3100, 1.47f, 5) * 0.3f, 6500) * Decay(0.001f, halfLife);
}

// The unnamed parameter is there to fit Instrument: the bass sounds the same whether or not a step
// is muted.
Signal Bass(float note, float seconds, bool) {
    const Signal growl = LowPass(Tone(Wave::Saw, seconds, Note(note - 12)), Glide(1500, 450, 0.12f), 1.3f);
    return Distort(growl * 0.7f + Tone(Wave::Sine, seconds, Note(note - 12)) * 0.5f, 2) * Held(seconds);
}

/// A root, its fifth and its octave through an overdriven amplifier.
Signal PowerChord(float note, float seconds, bool muted) {
    Signal strings;
    // 7.02 is close to a pure fifth, which stays smooth under heavy distortion, and the slightly
    // sharp octave beats slowly with the root.
    for (const float step : {0.f, 7.02f, 12.04f}) strings.Add(Tone(Wave::Saw, seconds, Note(note + step)) * 0.3f);
    strings = LowPass(strings, muted ? Glide(1600, 350, 0.07f) : Glide(4500, 1800, 0.5f));
    // The decay comes before the distortion, so the amplifier evens it out and an open chord
    // sustains; a muted one dies too fast for that.
    const Signal driven = Distort(strings * Decay(0.002f, muted ? 0.035f : 0.5f), 9);
    return HighPass(LowPass(driven, 3600, 1.1f), 130) * Held(seconds);
}

Signal Lead(float note, float seconds) {
    const auto sung = [note](float t) {
        // The note starts 0.7 of a semitone flat and slides up within about a tenth of a second.
        // Vibrato grows with time until it reaches a quarter of a semitone either way.
        return Note(note - 0.7f * std::exp(-t * 40) + std::min(t, 0.25f) * std::sin(kTau * 5.6f * t));
    };
    // The square holds a steady pitch, so the saw's slide and vibrato move against it.
    const Signal reeds = Tone(Wave::Saw, seconds, sung) + Tone(Wave::Square, seconds, Note(note + 0.07f)) * 0.5f;
    return LowPass(Distort(reeds * 0.5f, 2.5f), Glide(5200, 2800, 0.3f), 1.2f) * Held(seconds);
}

// Mixes sections one after another at a fixed tempo. Play may be called repeatedly and appends
// each time; Loop only reads the mix.
class Band {
public:
    // A sixteenth note is a quarter of a beat, hence 60 / 4 = 15: at 160 beats a minute a step
    // lasts 0.09375 seconds, and a bar 1.5.
    explicit Band(float beatsAMinute) : step_(15 / beatsAMinute) {}

    void Play(const Section& section) {
        Place(crash_, 0, 0.3f, 0.2f);
        int at = 0;
        // The hook is sung before the bars below move `now_`, because its steps count from the
        // start of the section.
        for (const Sung& sung : section.hook) {
            if (sung.note != 0) Sing(sung, at);
            at += sung.steps;
        }
        for (size_t bar = 0; bar < section.roots.size(); ++bar, now_ += kBar) {
            const auto root = static_cast<float>(section.roots[bar]);
            // The last bar swaps the section's snare for a fill that leads into the next section.
            const bool fill = bar + 1 == section.roots.size();
            Drum(kick_, section.kick, 0.75f, 0.75f);
            Drum(snare_, fill ? "....x..ox.ooxoxx" : section.snare, 0.55f, 0.55f);
            Drum(hat_, section.hat, 0.13f, 0.22f);
            Strum(Bass, section.bass, root, 0.38f, 0.38f);
            // Two guitars a tenth of a semitone apart, one on each side, sound like two players.
            // The same signal on both sides would merge into one in the middle.
            Strum(PowerChord, section.guitar, root - 0.05f, 0.27f, 0.04f);
            Strum(PowerChord, section.guitar, root + 0.05f, 0.04f, 0.27f);
        }
    }

    /// Quiet enough to leave room for the engine and the voices.
    Sound Loop(float peak) const {
        // Notes near the end ring on past Length(now_), so the length is passed to WrapLoop rather
        // than taken from the signal. Each side is brought to 1 before Distort, so the drive works
        // alike however dense the mix, and `peak` scales the result.
        const auto master = [this, peak](const Signal& side) {
            return Distort(Normalize(WrapLoop(side, Length(now_)), 1), 1.8f) * peak;
        };
        return {master(left_), master(right_)};
    }

private:
    using Instrument = Signal (*)(float note, float seconds, bool muted);

    // Times are reckoned from whole steps rather than summed, so rounding doesn't pile up and the
    // parts stay together.
    float Length(int steps) const { return step_ * static_cast<float>(steps); }

    void Place(const Signal& sound, int step, float left, float right) {
        left_.Add(sound * left, Length(now_ + step));
        right_.Add(sound * right, Length(now_ + step));
    }

    void Drum(const Signal& drum, std::string_view pattern, float left, float right) {
        for (int step = 0; step < std::ssize(pattern); ++step) {
            const char mark = pattern[static_cast<size_t>(step)];
            const float force = mark == 'x' ? 1 : 0.5f;
            // Only '.' is silent. A '-' would strike softly here, so drum patterns do without it.
            if (mark != '.') Place(drum, step, left * force, right * force);
        }
    }

    void Strum(Instrument instrument, std::string_view pattern, float note, float left, float right) {
        for (size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] != 'x' && pattern[step] != 'o') continue;
            // A note lasts until the next character that isn't '-': "x--o" holds for three steps.
            // At the end of the pattern the search finds nothing and the size takes over, so no
            // note is held across a bar line.
            const size_t end = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
            const int steps = static_cast<int>(end - step);
            const bool muted = pattern[step] == 'o';
            Signal& sound = strummed_[{note, steps, muted}];
            // Looking up a new key makes an empty signal, which marks a note not yet rendered. The
            // tempo needn't be in the key, as it is fixed for the band.
            if (sound.samples.empty()) sound = instrument(note, Length(steps), muted);
            Place(sound, static_cast<int>(step), left, right);
        }
    }

    /// With an echo on either side.
    void Sing(Sung sung, int step) {
        const Signal voice = Lead(static_cast<float>(sung.note), Length(sung.steps));
        Place(voice, step, 0.24f, 0.24f);
        // The first echo comes three steps later on the left, and the second after six on the
        // right.
        Place(voice, step + 3, 0.08f, 0.01f);
        Place(voice, step + 6, 0.01f, 0.05f);
    }

    // Rendered once for each band, then mixed in at every stroke.
    const Signal kick_ = Kick(), snare_ = Snare(), hat_ = Cymbal(0.014f), crash_ = Cymbal(0.3f);
    /// By note, steps and muting. The guitars are tuned a little off the bass, so the three never share a key.
    std::map<std::tuple<float, int, bool>, Signal> strummed_;
    Signal left_, right_;
    float step_;
    int now_ = 0;
};

/// A phrase of three bars, played twice with a different bar to end it.
std::vector<Sung> Answered(const std::vector<Sung>& phrase, const std::vector<Sung>& open,
                           const std::vector<Sung>& close) {
    std::vector<Sung> hook;
    // A phrase of 48 steps and endings of 16 come to 128, a full section.
    for (const auto* part : {&phrase, &open, &phrase, &close}) hook.insert(hook.end(), part->begin(), part->end());
    return hook;
}

Sound Riding() {
    const Section riff{{kE, kE, kG, kA, kE, kE, kC, kD},
                       "x.....x.x.....x.",
                       "....x.......x...",
                       "x.o.x.o.x.o.x.o.",
                       "x-x-x-x-x-x-x-x-",
                       "x--o-ox--o-ox-o-",
                       {}};
    Section verse = riff;
    verse.hook = Answered({{64, 3},
                           {67, 3},
                           {69, 2},
                           {71, 4},
                           {69, 2},
                           {67, 2},
                           {64, 6},
                           {0, 10},
                           {67, 3},
                           {71, 3},
                           {74, 2},
                           {71, 4},
                           {69, 2},
                           {67, 2}},
                          {{69, 8}, {0, 8}}, {{69, 4}, {71, 4}, {74, 8}});
    const Section chorus{{kE, kC, kG, kD, kE, kC, kG, kB},
                         "x...x...x...x.o.",
                         "....x.......x...",
                         "xoxoxoxoxoxoxoxo",
                         "x-xxx-x-x-xxx-x-",
                         "x-----x-----x---",
                         Answered({{76, 6},
                                   {74, 2},
                                   {76, 2},
                                   {79, 4},
                                   {76, 2},
                                   {76, 6},
                                   {74, 2},
                                   {72, 4},
                                   {71, 2},
                                   {72, 2},
                                   {74, 6},
                                   {71, 2},
                                   {74, 2},
                                   {79, 4},
                                   {81, 2}},
                                  {{78, 6}, {76, 2}, {74, 8}}, {{83, 6}, {81, 2}, {78, 8}})};
    const Section bridge{{kA, kA, kC, kC, kE, kE, kD, kD},
                         "x.........x.....",
                         "........x.......",
                         "x.x.x.x.x.x.x.x.",
                         "x-----x---x-x-x-",
                         "x-------o-o-o-o-",
                         {}};
    Band band(160);
    // Forty bars of 1.5 seconds make a loop of 60. The last chorus ends on B, which pulls back to
    // the E that the riff opens on.
    for (const Section& section : {riff, verse, chorus, bridge, chorus}) band.Play(section);
    return band.Loop(0.42f);
}

Sound Title() {
    const Section stroll{{kE, kE, kA, kA, kE, kG, kA, kB},
                         "x......ox.x.....",
                         "....x.......x...",
                         "x.o.x.o.x.o.x.oo",
                         "x--x--x-..x-x-x-",
                         "x--.o-x---..o-o-",
                         {}};
    Section theme = stroll;
    theme.hook = Answered({{0, 2},
                           {59, 2},
                           {62, 2},
                           {64, 4},
                           {67, 2},
                           {64, 2},
                           {62, 2},
                           {64, 8},
                           {0, 4},
                           {67, 2},
                           {69, 2},
                           {71, 3},
                           {69, 3},
                           {67, 2},
                           {69, 4},
                           {67, 2},
                           {64, 2}},
                          {{69, 10}, {0, 6}}, {{66, 4}, {69, 4}, {71, 8}});
    const Section lift{
        {kC, kG, kD, kE, kC, kG, kD, kB},
        "x.....x.x.....o.",
        "....x.......x...",
        "x.xox.xox.xox.xo",
        "x-x-x-x-x-x-x-x-",
        "x-------x--x--x-",
        Answered({{72, 6}, {71, 2}, {72, 4}, {76, 4}, {74, 6}, {71, 2}, {67, 8}, {69, 4}, {71, 2}, {74, 6}, {69, 4}},
                 {{71, 12}, {0, 4}}, {{71, 4}, {75, 4}, {78, 8}})};
    Band band(120);
    // Twenty-four bars of two seconds, 48 in all. The stroll without its hook comes last, so the
    // lead rests before the theme returns.
    for (const Section& section : {theme, lift, stroll}) band.Play(section);
    return band.Loop(0.5f);
}

const Family kMusic{"music", {{"riding", Riding}, {"title", Title}}};

}  // namespace
}  // namespace velo::bake
