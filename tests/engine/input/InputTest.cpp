/*
 * Feeds mouse, finger, key, pad and text events to the input system and checks what game code then
 * reads through the static Input calls. One call of Frame stands for one frame of play: it pushes
 * its events, runs the frame and returns the touches seen in it. Later lines of a test build on
 * what earlier ones left behind, such as a button still down, so their order matters.
 */
#include "engine/input/InputSystem.h"
#include "engine/input/TextEntry.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum TouchPhase;

class InputTest : public WorldFixture {
protected:
    /// The finger ids and phases of the frame that follows these events.
    std::vector<std::pair<int, TouchPhase>> Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& event : events) input.Push(event);
        RunFrames(1);
        std::vector<std::pair<int, TouchPhase>> touches;
        for (const Touch& touch : Input::Touches()) touches.emplace_back(touch.fingerId, touch.phase);
        return touches;
    }

    InputSystem& input = world.AddSystem<InputSystem>();
};

TEST_F(InputTest, TheMouseIsAFingerWithEveryPhaseBesideRealOnes) {
    EXPECT_THAT(Frame({MouseEvent{5, 6, false}}), IsEmpty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
    EXPECT_THAT(Frame({MouseEvent{10, 20, true}}), ElementsAre(Pair(0, Began)));
    // The finger's own id of 77 is not passed on: it becomes 1, as the mouse holds 0.
    EXPECT_THAT(Frame({FingerEvent{77, 500, 500, true}}), ElementsAre(Pair(0, Stationary), Pair(1, Began)));
    EXPECT_THAT(Frame({MouseEvent{12, 20, true}, MouseEvent{15, 21, true}}),
                ElementsAre(Pair(0, Moved), Pair(1, Stationary)));
    // Two moves in one frame make one Moved, measured from the place of the frame before: 15 - 10
    // = 5 and 21 - 20 = 1.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 1));
    EXPECT_EQ(Input::PointerPosition(), Vec2(15, 21));
    EXPECT_THAT(Frame({MouseEvent{15, 21, false}}), ElementsAre(Pair(0, Ended), Pair(1, Stationary)));
    // The mouse has already ended, so finger 1 alone is left to cancel. When the real finger lifts
    // later, that must not bring a second end.
    input.ReleaseAll();
    EXPECT_THAT(Frame(), ElementsAre(Pair(1, Canceled)));
    EXPECT_THAT(Frame({FingerEvent{77, 500, 500, false}}), IsEmpty());
}

TEST_F(InputTest, ADoubleClickWithinOneFrameIsSeenWholeAndInPlace) {
    for (const float x : {10.f, 30.f}) {
        input.Push(MouseEvent{x, 0, true});
        input.Push(MouseEvent{x + 1, 0, false});
        // This move follows the release but must not shift it: the clicks spread over four frames,
        // seen at x = 10, 11, 30 and 31.
        input.Push(MouseEvent{900, 0, false});
    }
    for (const float x : {10.f, 30.f}) {
        EXPECT_THAT(Frame(), ElementsAre(Pair(0, Began)));
        EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld());
        EXPECT_EQ(Input::PointerPosition().x, x);
        EXPECT_THAT(Frame(), ElementsAre(Pair(0, Ended)));
        EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
        EXPECT_EQ(Input::PointerPosition().x, x + 1);
    }
}

TEST_F(InputTest, AKeyPressWithinOneFrameIsHeldForAFrame) {
    // The release waits for the next frame: down and held in the first, up in the second, nothing
    // in the third.
    Frame({KeyEvent{Key::Escape, true}, KeyEvent{Key::Escape, false}});
    EXPECT_TRUE(Input::KeyDown(Key::Escape) && Input::KeyHeld(Key::Escape));
    Frame();
    EXPECT_TRUE(Input::KeyUp(Key::Escape) && !Input::KeyHeld(Key::Escape));
    Frame();
    EXPECT_FALSE(Input::KeyUp(Key::Escape));
}

// What the game offers in one frame, only a press that began in a later one takes up.
TEST_F(InputTest, AKeyOrFingerKnowsTheFrameItWentDownIn) {
    Frame({KeyEvent{Key::Space, true}, MouseEvent{5, 5, true}});
    const std::uint64_t pressed = Input::Frame();
    Frame();
    const std::uint64_t offered = Input::Frame();
    Frame({FingerEvent{7, 50, 50, true}, MouseEvent{9, 5, true}});
    // The comparison is strict: a press in frame 5 is after 4 but not after 5. Holding the key on
    // does not renew its frame.
    EXPECT_TRUE(Input::KeyPressedAfter(Key::Space, pressed - 1));
    EXPECT_FALSE(Input::KeyPressedAfter(Key::Space, offered));
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].beganIn, pressed);
    EXPECT_GT(Input::Touches()[1].beganIn, offered);

    Frame({KeyEvent{Key::Space, false}});
    Frame({KeyEvent{Key::Space, true}});
    EXPECT_TRUE(Input::KeyPressedAfter(Key::Space, offered));
    EXPECT_FALSE(Input::KeyPressedAfter(Key::Space, Input::Frame()));
}

TEST_F(InputTest, AKeyHeldWhileTheWindowWasAwayIsNoNewPressOnItsReturn) {
    Frame({KeyEvent{Key::Space, true}});
    const std::uint64_t offered = Input::Frame();
    // Focus goes: every key is let go. It comes back: the held one is reported down again.
    Frame({KeyEvent{Key::Space, false}});
    // The last field sets this report apart from a fresh press: the key counts as held, but not as
    // newly down.
    Frame({KeyEvent{Key::Space, true, false, true}});
    EXPECT_TRUE(Input::KeyHeld(Key::Space));
    EXPECT_FALSE(Input::KeyDown(Key::Space));
    EXPECT_FALSE(Input::KeyPressedAfter(Key::Space, offered));

    Frame({KeyEvent{Key::Space, false}});
    Frame({KeyEvent{Key::Space, true}});
    EXPECT_TRUE(Input::KeyDown(Key::Space));
    EXPECT_TRUE(Input::KeyPressedAfter(Key::Space, offered));
}

TEST_F(InputTest, KeysLeanGraduallyAndLevelQuicklyEvenInSlowMotion) {
    Time::SetScale(0.001f);
    Frame({KeyEvent{Key::Left, true}});
    // One frame leans by about 0.06, so the full 0.9 takes some 15 frames. A lean that followed
    // scaled time would hardly have begun by then.
    EXPECT_NEAR(Input::Acceleration().x, -0.06f, 0.01f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(Input::Acceleration().x, -0.9f);
    Frame({KeyEvent{Key::Left, false}, KeyEvent{Key::D, true}});
    RunFor(0.15f);
    EXPECT_GT(Input::Acceleration().x, 0);
    Frame({KeyEvent{Key::D, false}});
    RunFor(0.1f);
    EXPECT_EQ(Input::Acceleration().x, 0);
}

TEST_F(InputTest, ThePadTiltsPastItsDeadZoneAndFiresButTheMouseDoesNot) {
    Frame({PadStickEvent{0.1f, 0}, MouseEvent{1, 1, true}, PadButtonEvent{PadButton::LeftTrigger, true}});
    EXPECT_EQ(Input::Acceleration().x, 0);
    EXPECT_FALSE(Input::ButtonHeld("Fire1"));
    EXPECT_TRUE(Input::ButtonDown("Fire2"));
    // The trigger is still down, so B joins in holding Fire2 without a new press. Unlike a key,
    // the stick tilts fully within the frame.
    Frame({PadStickEvent{-1, 0}, PadButtonEvent{PadButton::B, true}});
    EXPECT_FLOAT_EQ(Input::Acceleration().x, -0.9f);
    EXPECT_TRUE(Input::ButtonHeld("Fire2") && !Input::ButtonDown("Fire2"));
}

TEST_F(InputTest, TextEntryTakesTheKeysUntilItCloses) {
    TextEntry::Open("Zoë", 5);
    Frame({KeyEvent{Key::Backspace, true}, TextEvent{"é"}, TextEvent{"ltan"}, KeyEvent{Key::Escape, true},
           KeyEvent{Key::Escape, true, true}, TextEvent{"x"}});
    // Backspace takes the whole ë and leaves "Zo", the é adds nothing, and the limit of 5 cuts
    // "ltan" to "lta". The Escape that closes the entry must not reach the game as a held key, nor
    // must its repeat.
    EXPECT_EQ(TextEntry::Text(), "Zolta");
    EXPECT_FALSE(TextEntry::Active());
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

}  // namespace
}  // namespace velo
