/*
 * Opens the steering choice in the tutorial, taps each choice in turn and samples where the parts
 * of both cards are drawn while the pictures rock. CardPieces turns the canvas's drawn graphics
 * into rectangles by name, and Overlap compares two of them.
 */
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class ControlsPickerTest : public GameFixture {
protected:
    /// The pixels that each drawn piece of a choice's card covers, by the piece's name.
    static std::map<std::string, Rect> CardPieces(const std::string& card) {
        std::map<std::string, Rect> pieces;
        for (const auto& [graphic, state] : CanvasSystem::Current().Graphics()) {
            const Object& object = graphic->Owner();
            const Object* parent = object.Parent();
            // The marks hang on the card's slot and not on the card, so they are matched by a
            // parent named, for example, "Tilt Choice Slot".
            if (object.Name() == "Chosen" || object.Name() == "Tick") {
                if (parent && parent->Name() == card + " Slot") pieces[object.Name()] = state.Covered({});
                continue;
            }
            if (!parent || parent->Name() != card) continue;
            const auto* label = dynamic_cast<const Label*>(graphic);
            // A label counts with the extent of its laid-out text, other graphics with their whole
            // frame.
            pieces[object.Name()] =
                state.Covered(label ? const_cast<Label*>(label)->Layout().extent : graphic->Frame().LocalRect());
        }
        return pieces;
    }
};

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that just touch give 0 and count as apart. Both sides must be tested, as two that
    // are apart in x may still share a stretch of y.
    const Vec2 both = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return both.x > 0 && both.y > 0;
}

TEST_F(ControlsPickerTest, TheChoiceIsMarkedOnItsCardAndTheRockingPicturesNeverTouchTheirTexts) {
    Start("Game");
    Do("ride Tutorial 1000\nuntil text \"HOW DO YOU WANT TO STEER\" 60");
    for (const char* card : {"Tilt Choice", "Touch Choice"}) {
        EXPECT_FALSE(CardPieces(card).contains("Chosen")) << card << " is marked before a choice";
    }
    const std::pair<const char*, const char*> choices[] = {{"TILT", "Tilt Choice"}, {"TOUCH", "Touch Choice"}};
    for (const auto& [caption, chosen] : choices) {
        Do(fmt::format("tap text \"{}\"", caption));
        // Through a whole swing of the tilting phone.
        for (int look = 0; look < 30; ++look) {
            // Thirty looks at 0.15 seconds cover 4.5 seconds of the swing.
            Do("wait 0.15");
            for (const char* card : {"Tilt Choice", "Touch Choice"}) {
                const std::map<std::string, Rect> pieces = CardPieces(card);
                // at() throws on a missing name, so the pieces are asserted before they are
                // compared.
                ASSERT_TRUE(pieces.contains("Picture") && pieces.contains("Title") && pieces.contains("How")) << card;
                EXPECT_FALSE(Overlap(pieces.at("Picture"), pieces.at("Title"))) << card << " at look " << look;
                EXPECT_FALSE(Overlap(pieces.at("Picture"), pieces.at("How"))) << card << " at look " << look;
                const bool marked = std::string(card) == chosen;
                EXPECT_EQ(pieces.contains("Chosen"), marked) << card << " after " << caption;
                EXPECT_EQ(pieces.contains("Tick"), marked) << card << " after " << caption;
            }
        }
    }
}

}  // namespace
}  // namespace velo
