/*
 * Follows the hint from the tap on PLAY to its removal by reading its position and size at set
 * times.
 */
#include "game/ui/Instructions.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using InstructionsHint = GameFixture;

TEST_F(InstructionsHint, FliesInRocksAndIsGoneAfterFourAndAHalfSeconds) {
    Start("Instructions");
    Do("tap text \"PLAY\"\nwait 0.1");
    Ref<Instructions> hint = World::Current().FindFirst<Instructions>();
    ASSERT_TRUE(hint);
    const Object& center = *hint->centerTransform;
    EXPECT_LT(hint->Owner().Position().y, center.Position().y - 0.5f);
    RunFor(0.85f);
    EXPECT_NEAR(hint->Owner().Position().y, center.Position().y, 0.1f);
    RunFor(3.3f);
    ASSERT_TRUE(hint);
    EXPECT_LT(hint->Owner().LocalScale().x, 0.5f);
    // The waits add up to 4.65 seconds, past the hint's end. The Ref then tests false, where a
    // plain pointer would dangle.
    RunFor(0.4f);
    EXPECT_FALSE(hint);
}

}  // namespace
}  // namespace velo
