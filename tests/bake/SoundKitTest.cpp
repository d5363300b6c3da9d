/*
 * Checks the sound tools on signals made on the spot, then every baked clip that the game's
 * resources list. The SoundKitTest cases measure peaks, lengths and pitch, the last through
 * PitchOf, so they hold for any implementation that sounds right. The BakedSoundsTest cases load
 * the finished clips and look at their raw samples, in which the channels of a frame lie side by
 * side; steps and times are therefore counted in frames.
 */
#include <gtest/gtest.h>

#include "bake/Effects.h"
#include "bake/Sources.h"
#include "bake/Speech.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

namespace velo::bake {
namespace {

/// Between 70 and 300 hertz: the lag at which the signal is most like itself.
float PitchOf(const Signal& signal) {
    std::pair<float, size_t> best;
    // A lag is one period in samples. At a rate of 44,100, for instance, the lags would run from
    // 147 to 629, and a voice of 110 hertz would peak near 401. Starting well above zero matters,
    // as any signal is most like itself with no lag.
    for (size_t lag = kRate / 300; lag < kRate / 70; ++lag) {
        float likeness = 0;
        for (size_t at = lag; at < signal.samples.size(); ++at)
            likeness += signal.samples[at] * signal.samples[at - lag];
        // Pairs compare by likeness first, so the lag only decides a tie.
        best = std::max(best, {likeness, lag});
    }
    return 1 / TimeOf(best.second);
}

TEST(SoundKitTest, LoopsHaveNoStepAtTheirSeam) {
    // One second holds 101.3 cycles, so the plain tone ends partway through a wave and would jump
    // if it were simply repeated.
    const Signal hum = Tone(Wave::Sine, 1, 101.3f);
    for (const Signal& loop : {CrossfadeLoop(hum, 0.2f), WrapLoop(hum * Decay(0.01f, 0.1f), 0.107f)}) {
        EXPECT_NEAR(loop.samples.back(), loop.samples.front(), 0.03f);
    }
}

TEST(SoundKitTest, FiltersPassTheirOwnBandOnly) {
    // The two tones lie on either side of the 1000 hertz cutoff used below, so each filter must
    // keep one and remove the other.
    const Signal low = Tone(Wave::Sine, 0.2f, 100) * Decay(0.05f, 9),
                 high = Tone(Wave::Sine, 0.2f, 8000) * Decay(0.05f, 9);
    EXPECT_NEAR(LowPass(low, 1000).Peak(), 1, 0.05f);
    EXPECT_LT(LowPass(high, 1000).Peak(), 0.05f);
    EXPECT_NEAR(HighPass(high, 1000).Peak(), 1, 0.05f);
    EXPECT_LT(HighPass(low, 1000).Peak(), 0.05f);
    EXPECT_NEAR(BandPass(high, 8000, 4).Peak(), 1, 0.05f);
}

TEST(SoundKitTest, AVoicesPitchSpeedAndBuildAreIndependent) {
    const auto say = [](const Voice& voice) { return Finish(Speak("Oh no, my lovely arm", voice), 1); };
    const Signal plain = say({.hertz = 110, .melody = 1});
    const Signal other = say({.hertz = 170, .melody = 1, .speed = 1.5f, .build = 1.3f});
    EXPECT_NEAR(PitchOf(plain), 110, 10);
    EXPECT_NEAR(PitchOf(other), 170, 15);
    // Only the speed may change the length. A voice whose pitch was raised by playing it faster
    // would be shorter still and miss the 1.5.
    EXPECT_NEAR(plain.Seconds() / other.Seconds(), 1.5f, 0.2f);
}

TEST(BakedSoundsTest, EachIsAudibleAndEndsWhereItBegins) {
    // Names are found regardless of case, and both spellings give the same clip object.
    EXPECT_EQ(AudioClip::Named("ui/click"), AudioClip::Named("UI/Click"));
    for (const std::string& name : Resources::List<AudioClip>()) {
        const Wav sound = AudioClip::Named(name)->Load();
        ASSERT_FALSE(sound.samples.empty()) << name;
        EXPECT_EQ(AudioClip::Named(name)->Length(), sound.Seconds()) << name;
        EXPECT_GT(std::ranges::max(sound.samples), 3000) << name;
        // For a loop that is its seam; a sound that is played once is silent at both ends.
        const auto stride = static_cast<size_t>(sound.channels);
        // The steepest step between neighbouring samples of one channel near the start sets the
        // scale: the jump from the last frame back to the first may exceed it by no more than 100.
        int steepest = 0;
        for (size_t at = stride; at < std::min(sound.samples.size(), 1000 * stride); at += stride) {
            steepest = std::max(steepest, std::abs(sound.samples[at] - sound.samples[at - stride]));
        }
        EXPECT_LE(std::abs(sound.samples.front() - *(sound.samples.end() - sound.channels)), steepest + 100) << name;
    }
}

TEST(BakedSoundsTest, EachVoiceLineIsHeardWithinAFewMillisecondsOfItsStart) {
    const auto lines = AudioClip::AllNamed("voice/");
    ASSERT_GE(lines.size(), 100u);
    for (const AudioClipPtr& line : lines) {
        const Wav sound = line->Load();
        int peak = 0;
        for (const int16_t sample : sound.samples) peak = std::max(peak, std::abs(sample));
        // Heard from where the line first rises above 2% of its peak.
        const auto onset =
            std::ranges::find_if(sound.samples, [peak](int16_t sample) { return std::abs(sample) * 50 > peak; });
        const auto frames = (onset - sound.samples.begin()) / sound.channels;
        EXPECT_LT(static_cast<float>(frames) / static_cast<float>(sound.rate), 0.005f) << line->Name();
    }
}

TEST(BakedSoundsTest, EachTuneIsInStereoAndLongEnoughNotToWearOut) {
    const auto tunes = AudioClip::AllNamed("music/");
    // Without a least number, an empty list would pass the loop unchecked.
    ASSERT_GE(tunes.size(), 2u);
    for (const AudioClipPtr& tune : tunes) {
        EXPECT_GE(tune->Length(), 45) << tune->Name();
        EXPECT_EQ(tune->Load().channels, 2) << tune->Name();
    }
}

}  // namespace
}  // namespace velo::bake
