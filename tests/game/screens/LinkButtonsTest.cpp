/*
 * Checks how a link button hides and shows by following its scale, and what a scene without such a
 * button reports.
 */
#include <gmock/gmock.h>

#include "game/screens/LinkButtons.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using LinkButtons = GameFixture;

TEST_F(LinkButtons, ShowingOneThatShrinksBouncesItBackInFromASpeck) {
    Start("More Games");
    RunFor(1);
    MoreGamesButtonUI& button = *MoreGamesButtonUI::i();
    const float rest = button.Owner().LocalScale().x;
    button.Hide(false);
    RunFor(0.25f);
    const float shrunk = button.Owner().LocalScale().x;
    ASSERT_LT(shrunk, 0.7f * rest);
    button.Show();
    RunFor(1.0f / 60);
    // One frame after Show the scale is below half of what the shrinking had left, so the bounce
    // starts near zero and not from the current size.
    EXPECT_LT(button.Owner().LocalScale().x, 0.5f * shrunk);
    RunFor(1);
    EXPECT_TRUE(button.Visible());
    EXPECT_EQ(button.Owner().LocalScale().x, rest);

    button.Hide(false);
    RunFor(1);
    EXPECT_FALSE(button.Visible());
    // Hiding ends with the button invisible but at its resting scale again.
    EXPECT_EQ(button.Owner().LocalScale().x, rest);
}

TEST_F(LinkButtons, ASceneWithoutOneSaysSoAndGivesNone) {
    Start("Empty");
    EXPECT_EQ(TwitterButtonUI::i().Get(), nullptr);
    EXPECT_THAT(log.Lines(), testing::Contains("Error: There needs to be exactly one TwitterButtonUI in the scene."));
}

}  // namespace
}  // namespace velo
