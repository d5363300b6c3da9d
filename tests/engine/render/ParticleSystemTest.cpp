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
    const RandomSequence rules = Random();
    RunFrames(1);
    EXPECT_EQ(system.Particles().size(), 7u);
    RunFor(1.5f);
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
    EXPECT_THAT(Vec3{system.Origin()} + particle.position, IsNear(Vec3{0, -1, 100000}, 0.05f));
    EXPECT_NEAR(system.SizeOf(particle), 3, 0.01f);
    EXPECT_NEAR(system.ColorOf(particle).a, 0.5f, 0.01f);
}

}  // namespace
}  // namespace velo
