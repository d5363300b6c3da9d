/*
 * Opens the game on each highway and checks what belongs to it: its chain of road segments, fog,
 * snow and pollen, and the finish line's combined mesh. The highway is chosen by number before the
 * scene starts, or switched through the manager while it runs. Segments are culled and laid by
 * hand, so a long ride is covered without riding it.
 */
#include <set>

#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameSetup.h"
#include "game/persistence/CloudPrefs.h"
#include "game/world/CombineChildrenMesh.h"
#include "game/world/HighwayManager.h"
#include "game/world/HighwaySegment.h"
#include "game/world/WeatherParticleEffects.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class HighwayTest : public GameFixture {
protected:
    Highway& Open(int number) {
        GameSetup::i().Environment = number;
        Start("Game");
        RunFor(0.1f);
        return *HighwayManager::i()->Highway();
    }
};

TEST_F(HighwayTest, TheChainStaysStraightAndUnbrokenWithoutNewObjects) {
    for (int number = 1000; number <= 1003; ++number) {
        Highway& highway = Open(number);
        EXPECT_EQ(highway.id, number);
        EXPECT_EQ(Lighting::Current().fogColor, highway.fogColor);
        EXPECT_EQ(WeatherParticleEffects::i()->snowEffects.front()->ActiveSelf(), number == 1002);

        const size_t objects = World::Current().ObjectCount();
        std::set<std::string> seen;
        for (int laid = 0; laid < 300; ++laid) {
            // Culling comes first, so that the segment laid next makes three and can reuse a
            // retired one. The end is read between the two steps, because laying moves it on by
            // 500.
            highway.CullToTwoSegments();
            const PreciseVec3 end = highway.EndTransform()->PrecisePosition();
            // Every tenth call asks for a name that does not exist and must still get a segment
            // that joins on.
            const Object& segment = highway.SpawnSegment(laid % 10 == 0 ? "No Such Segment" : "").Owner();
            ASSERT_EQ(segment.PrecisePosition(), end);
            ASSERT_EQ(highway.EndTransform()->PrecisePosition(), end + PreciseVec3(0, 0, 500));
            ASSERT_EQ(highway.Owner().GetAllInChildren<HighwaySegment>().size(), highway.VisibleSegmentsList().size());
            seen.insert(segment.Name());
        }
        EXPECT_EQ(highway.VisibleSegmentsList().size(), 3u);
        EXPECT_EQ(seen.size(), 4u);
        // After 300 segments, 150,000 units of road, the scene holds as many objects as before:
        // segments are recycled, not created.
        EXPECT_EQ(World::Current().ObjectCount(), objects);
    }
}

TEST_F(HighwayTest, AnUnknownNumberIsNeitherStoredNorFatal) {
    Open(1003);
    HighwayManager::i()->SetHighway(7);
    EXPECT_EQ(CloudPrefs::GetIntX("Highway", 0), 1003);

    // With the unknown number both stored and asked for, the game falls back to highway 1001.
    CloudPrefs::SetIntX("Highway", 7);
    EXPECT_EQ(Open(7).id, 1001);
}

TEST_F(HighwayTest, PollenFliesOnlyOverItsOwnHighwayAndReturnsInFullFlight) {
    Open(1000);
    Object& pollen = *World::Current().Find("Pollen");
    const auto& specks = *pollen.Get<ParticleSystem>();
    const auto& renderer = *pollen.Get<Renderer>();
    for (const int number : {1003, 1001, 1003}) {
        // These checks look at the highway left by the pass before: 1000 at first and after the
        // return from 1003, and 1001 before the last pass.
        EXPECT_FALSE(specks.Playing()) << number;
        EXPECT_FALSE(renderer.Enabled()) << number;
        HighwayManager::i()->SetHighway(number);
        RunFor(0.05f);
        if (number != 1003) continue;
        // Warmed up at once: as many as a lifetime of emission leaves in the air, not a first trickle.
        EXPECT_GT(specks.Particles().size(), 60u) << number;
        EXPECT_TRUE(renderer.Enabled()) << number;
        HighwayManager::i()->SetHighway(1000);
        RunFor(0.05f);
    }
}

TEST_F(HighwayTest, CombiningKeepsEveryTriangleWhereItWas) {
    Highway& highway = Open(1001);
    highway.ShowFinishLine(900);
    Object& model = World::Current().Find("Finish Line(Clone)")->GetInChildren<CombineChildrenMesh>()->Owner();
    const auto drawn = [&model] {
        std::tuple<int, size_t, Bounds> total{0, 0, {model.Position(), {}}};
        for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
            if (!renderer->Enabled()) continue;
            auto& [renderers, triangles, bounds] = total;
            total = {renderers + 1, triangles + renderer->GetMesh()->TriangleCount(),
                     bounds.Including(renderer->WorldBounds())};
        }
        return total;
    };
    // This has to be measured before a frame runs, while the parts are still separate. The tallies
    // skip disabled renderers, so a part switched off in favour of the combined mesh is not
    // counted twice.
    const auto [renderersBefore, trianglesBefore, boundsBefore] = drawn();
    RunFor(0.1f);
    const auto [renderers, triangles, bounds] = drawn();
    EXPECT_LT(renderers, renderersBefore);
    EXPECT_EQ(triangles, trianglesBefore);
    EXPECT_LT(Distance(bounds.Max(), boundsBefore.Max()) + Distance(bounds.Min(), boundsBefore.Min()), 0.01f);
}

}  // namespace
}  // namespace velo
