/*
 * Plays a pure tone through the mixer's loopback output and measures the recording: peaks for
 * loudness and side, zero crossings for pitch. PlayAt sets the source up, then each Listen
 * advances the world half a second and measures the second half of it. The tests of playback state
 * need no output and only run time on.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Template.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

constexpr float kToneHertz = 441;

AudioClipPtr OneSecondTone() {
    Wav tone;
    for (int index = 0; index < tone.rate; ++index) {
        tone.samples.push_back(static_cast<int16_t>(30000 * std::sin(kTau * kToneHertz * index / tone.rate)));
    }
    return std::make_shared<AudioClip>("tone", tone);
}

class AudioTest : public WorldFixture {
protected:
    struct Heard {
        float left = 0, right = 0;  ///< Peaks, in 0..1.
        float hertz = 0;
        int clipped = 0;  ///< Samples that stay at full scale.
    };

    AudioTest() { source.SetClip(OneSecondTone()); }

    /// A quarter of a second of the mix, after a quarter in which it settles. The source moves at `velocity`.
    Heard Listen(Vec3 velocity = {}) {
        Wav mix;
        for (int frame = 0; frame < 30; ++frame) {
            // Levels may still be gliding after a change, so the first quarter of a second is
            // thrown away.
            if (frame == 15) mix.samples.clear();
            source.Owner().Move(velocity * kFrame);
            RunFrames(1);
            audio.Record(kFrame, mix);
        }
        Heard heard;
        // Left and right samples alternate, and starting at the second pair leaves one before it
        // to compare with.
        for (size_t index = 2; index < mix.samples.size(); index += 2) {
            heard.left = std::max(heard.left, mix.samples[index] / 32768.f);
            heard.right = std::max(heard.right, mix.samples[index + 1] / 32768.f);
            heard.clipped += mix.samples[index] == INT16_MAX && mix.samples[index - 2] == INT16_MAX;
            // Each rise through zero is one wave. Over a quarter of a second one wave more or less
            // is 4 Hz, which the tests' tolerance of 10 allows for.
            if (mix.samples[index - 2] < 0 && mix.samples[index] >= 0) heard.hertz += 1 / mix.Seconds();
        }
        return heard;
    }

    void PlayAt(Vec3 position) {
        ASSERT_TRUE(audio.SetOutput(AudioOutput::Loopback));
        source.Owner().SetPosition(position);
        source.spatialBlend = 1;
        source.minDistance = 20;
        // The clip lasts one second, less than a test with several Listen calls needs.
        source.loop = true;
        source.Play();
    }

    AudioSystem& audio = world.AddSystem<AudioSystem>();
    Object& ears = NewObject("Ears").Add<AudioListener>().Owner();
    AudioSource& source = NewObject("Source").Add<AudioSource>();
};

TEST_F(AudioTest, ASourceResumesWhenPausedAndRestartsWhenStopped) {
    // Sound keeps to real time: the half second below must move playback by 0.5, not by 0.0005.
    Time::SetScale(0.001f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.5f);
    source.Pause();
    RunFor(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-3f);
    source.Stop();
    source.Play();
    EXPECT_EQ(source.PlaybackTime(), 0);
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PitchIsTheRateAndOnlyALoopNeverEnds) {
    source.pitch = 2;
    source.Play();
    RunFor(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunFor(1.2f);
    // At pitch 2, 1.2 seconds have brought the loop to 2.4, which is 0.4 into a lap. One second
    // backwards is a whole lap, so it ends at 0.4 again.
    source.pitch = -1;
    RunFor(1);
    EXPECT_NEAR(source.PlaybackTime(), 0.4f, 0.01f);
}

TEST_F(AudioTest, AClipAtAPointCleansUpAfterItself) {
    const size_t before = world.ObjectCount();
    AudioSource::PlayClipAtPoint(OneSecondTone(), {1, 2, 3});
    RunFor(0.9f);
    EXPECT_EQ(world.ObjectCount(), before + 1);
    RunFor(0.2f);
    EXPECT_EQ(world.ObjectCount(), before);
}

TEST_F(AudioTest, ASoundAtNegativeXIsOnTheLeftUntilTheListenerTurnsRound) {
    PlayAt({-11, 0, 3});
    const Heard ahead = Listen();
    EXPECT_GT(ahead.left, 3 * ahead.right);
    ears.SetLocalEuler({0, 180, 0});
    const Heard turned = Listen();
    EXPECT_GT(turned.right, 3 * turned.left);
    source.spatialBlend = 0;
    const Heard flat = Listen();
    EXPECT_NEAR(flat.left, flat.right, 0.01f);
}

TEST_F(AudioTest, DistancePauseAndTheListenersVolumeQuietenASound) {
    PlayAt({0, 0, 10});
    const float near = Listen().left;
    EXPECT_GT(near, 0.3f);
    // Twice the minDistance of 20 halves the level, while at 10 the sound was still at its full
    // one.
    source.Owner().SetPosition({0, 0, 40});
    EXPECT_NEAR(Listen().left, near / 2, 0.01f);
    source.rolloff = Rolloff::Linear;
    source.maxDistance = 30;
    EXPECT_LT(Listen().left, 0.001f);
    source.rolloff = Rolloff::Custom;
    // Beyond maxDistance the fraction stays at 1, so this curve gives a quarter.
    source.customRolloff = [](float fraction) { return fraction / 4; };
    EXPECT_NEAR(Listen().left, near / 4, 0.01f);
    source.Pause();
    EXPECT_LT(Listen().left, 0.001f);
    source.Play();
    AudioListener::SetVolume(0);
    EXPECT_LT(Listen().left, 0.001f);
}

TEST_F(AudioTest, AnApproachingSoundIsHigher) {
    PlayAt({0, 0, 100});
    // With sound at 343 units a second, 343 / (343 - 68.6) = 1.25. The source comes 34.3 nearer in
    // each Listen, so it is still ahead of the listener after both.
    EXPECT_NEAR(Listen({0, 0, -68.6f}).hertz, kToneHertz * 1.25f, 10);
    source.dopplerLevel = 0;
    EXPECT_NEAR(Listen({0, 0, -68.6f}).hertz, kToneHertz, 10);
}

TEST_F(AudioTest, LoudSoundsTogetherAreTurnedDownOnlyNearFullScale) {
    PlayAt({0, 0, 1});
    const auto together = [this](int count) {
        // The one-shots last longer than a Listen, so without this those of the previous count
        // would sound along.
        source.Stop();
        for (int index = 0; index < count; ++index) source.PlayOneShot(source.Clip());
        return Listen();
    };
    const float one = together(1).left;
    EXPECT_NEAR(together(2).left, 2 * one, 0.02f);
    const Heard twenty = together(20);
    EXPECT_GT(twenty.left, 2 * one);
    EXPECT_LT(twenty.left, 0.9f);
    EXPECT_EQ(twenty.clipped, 0);
}

}  // namespace
}  // namespace velo
