/*
 * Runs a particle system through simulated frames and compares its particles with values worked
 * out by hand. The fixture gives each test an emitter of its own; a test sets the public fields,
 * advances the world and then reads the particle list.
 */
#include "engine/render/ParticleSystem.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

class ParticleSystemTest : public WorldFixture {
protected:
    ParticleSystem& system = NewObject("Emitter").Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, AOneShotEmitsItsRateAndBurstsAndThenDiesOut) {
    system.looping = false;
    system.rate = 20.5f;
    system.bursts = {{0, 7}, {0.5f, 3}};
    system.lifetime = 2;
    // This copy is taken before the run, so the last check can show that emission drew nothing
    // from the shared sequence.
    const RandomSequence rules = Random();
    RunFrames(1);
    EXPECT_EQ(system.Particles().size(), 7u);
    RunFor(1.5f);
    // The bursts give 7 + 3, and the rate of 20.5 adds 20 whole particles; the half is dropped.
    EXPECT_EQ(system.Particles().size(), 30u);
    EXPECT_FALSE(system.Emitting());
    RunFor(1.6f);
    EXPECT_FALSE(system.Playing());
    EXPECT_EQ(Random().Next(), RandomSequence(rules).Next()) << "particles must not change how a run goes";
}

TEST_F(ParticleSystemTest, ControlsReachChildrenAndTheLimitHolds) {
    ParticleSystem& child = system.Owner().AddChild("Sparks").Add<ParticleSystem>();
    child.rate = 1000;
    child.maxParticles = 25;
    system.Stop();
    RunFor(0.5f);
    EXPECT_FALSE(child.Playing());
    system.Play();
    // Half a second at 1000 a second would make 500 particles, so the limit of 25 is reached
    // before five more are asked for.
    RunFor(0.5f);
    child.Emit(5);
    EXPECT_EQ(child.Particles().size(), 25u);
    system.Clear();
    EXPECT_TRUE(child.Particles().empty());
}

TEST_F(ParticleSystemTest, AParticleFallsAndFadesWhereItWasLeft) {
    system.Stop();
    system.speed = 0;
    system.gravity = {0, -8, 0};
    system.sizeOverLife = {1, 3, 0};
    system.colorOverLife = {kWhite, kWhite.WithAlpha(0)};
    system.Owner().SetPosition({0, 0, 100000});
    system.Emit(1);
    system.Owner().Move({0, 0, 500});
    RunFor(0.5f);
    const Particle& particle = system.Particles().front();
    // A fall from rest for 0.5 s at 8 covers 8 * 0.25 / 2 = 1. z stays at 100000 because the
    // emitter's later move of 500 must not carry the particle along.
    EXPECT_THAT(Vec3{system.Origin()} + particle.position, IsNear(Vec3{0, -1, 100000}, 0.05f));
    EXPECT_NEAR(system.SizeOf(particle), 3, 0.01f);
    EXPECT_NEAR(system.ColorOf(particle).a, 0.5f, 0.01f);
}

TEST_F(ParticleSystemTest, SnowWandersAlongItsOwnPhaseFrameAfterFrame) {
    system.Stop();
    system.speed = 0;
    system.lifetime = 10;
    system.size = {0.1f, 0.3f};
    system.flutter = 1.5f;
    system.Emit(2);
    const std::vector<Particle> born(system.Particles().begin(), system.Particles().end());
    constexpr int kFrames = 300;
    RunFrames(kFrames);
    for (size_t index = 0; index < born.size(); ++index) {
        // Where a sine and a cosine of each frame's phase take it, as the wandering was first written.
        const Particle& start = born[index];
        Vec3 expected = start.position;
        for (int frame = 1; frame <= kFrames; ++frame) {
            // The factor 977 pulls similar particles apart: 0.01 more start size shifts the phase
            // by 9.77 radians.
            const float phase = static_cast<float>(frame) * kFrame * 2.5f + (start.lifetime + start.startSize) * 977;
            expected += Vec3{std::sin(phase), 0, std::cos(phase * 0.7f)} * (system.flutter * kFrame);
        }
        EXPECT_THAT(system.Particles()[index].position, IsNear(expected, 0.01f)) << index;
    }
}

}  // namespace
}  // namespace velo
