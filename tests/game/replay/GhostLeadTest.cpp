#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

/// A race against a recorded ghost: the rider starts 14 units behind it, and both ride at the same speed until the
/// player takes over.
class GhostLead : public GameFixture, public testing::WithParamInterface<const char*> {
protected:
    GhostLead() { options.game.backend = Options::Backend::Embedded; }
};

TEST_P(GhostLead, TheRiderTakesOverFourteenUnitsBehindTheGhost) {
    Start();
    Do("skip-onboarding");
    Do(fmt::format("ride {}", GetParam()));
    Do("until riding 60");
    const GameState& state = GameState::i();
    ASSERT_TRUE(state.Opponent);
    // Every frame of the first half second, whatever the two steps of a recorded step that a frame ends on.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_NEAR(state.Opponent->Owner().Position().z - state.Player->Owner().Position().z, 14, 0.1)
            << "frame " << frame;
        RunFor(1 / 60.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ghosts, GhostLead,
                         testing::Values("PvP 1000", "PvP 1001", "PvP 1002", "PvP 1003",
                                         "ChallengePlayer 1000 Rival-Mika", "ChallengePlayer 1001 Rival-Dune"));

}  // namespace
}  // namespace velo
