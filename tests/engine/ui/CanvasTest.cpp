/*
 * Tests the interface from input to drawing on a 1280 by 720 screen. Events are pushed into the
 * input system and take effect when frames run; the canvas system then finds the control under the
 * pointer, and clicked buttons write their names into a list. Other tests read positions, the
 * drawn triangles or the visible texts directly. The numbers rest on two coordinate systems:
 * screen pixels start at a corner, while world positions on the canvas start at its centre.
 */
#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenReader.h"
#include "support/KeptAreas.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

using namespace style;
using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public WorldFixture {
protected:
    static constexpr Vec2 kMiddle{640, 360};

    // The size has to be set before a test places anything, since kMiddle is the centre of just
    // this screen.
    void SetUp() override {
        Screen::SetSize(1280, 720);
        RegisterSprites();
    }

    // Runs one frame for each event, so a press, a move and a release are seen apart.
    void Mouse(Vec2 pixel, bool down) {
        input.Push(MouseEvent{pixel.x, pixel.y, down});
        RunFrames(1);
    }
    /// Both halves arrive before the same frame.
    void Tap(Vec2 pixel) {
        for (const bool down : {true, false}) input.Push(MouseEvent{pixel.x, pixel.y, down});
        RunFrames(3);
    }
    Button& Recorded(Object& parent, const std::string& name, const Place& place = Sized(kButtonSize)) {
        Button& button = AddButton(parent, name, place, name);
        // Asks the canvas system which control is pressed and does not use the button's own name,
        // so the list shows what the system took the click for.
        button.clickEvent.Connect([this] { clicks.push_back(canvases.PressedControl()->Owner().Name()); });
        return button;
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const VisibleText& each : VisibleTexts()) texts.push_back(each.text);
        return texts;
    }
    static OverlayList Drawn() {
        OverlayList list;
        Overlay::All().front()->FillOverlay(list);
        return list;
    }

    InputSystem& input = world.AddSystem<InputSystem>();
    CanvasSystem& canvases = world.AddSystem<CanvasSystem>();
    Object& canvas = MakeCanvas(NewObject("Canvas"));
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, ARectangleAndItsObjectAgreeThroughMovesResizesAndReparenting) {
    Object& half = AddRect(canvas, "Half", {{0.5f, 0}, {1, 1}, anchor::kCenter});
    Object& corner = AddRect(half, "Corner", At(anchor::kTopRight, {-20, -10}, {200, 60}));
    RectTransform& frame = RectTransform::Of(corner);
    // The canvas corner is (640, 360) from the centre; less the offsets of 20 and 10, that is
    // (620, 350).
    EXPECT_EQ(corner.Position(), Vec3(620, 350, 0));

    corner.Move({-30, 0, 0});
    EXPECT_EQ(frame.AnchoredPosition(), Vec2(-50, -10));

    Screen::SetSize(2520, 1080);
    RunFrames(1);
    // The canvas keeps its height of 720 and widens: 2520 * 720 / 1080 = 1680, so one unit is 1.5
    // pixels.
    EXPECT_EQ(RectTransform::Of(canvas).SizeDelta(), Vec2(1680, 720));
    // The lower left corner lies 50 + 200 = 250 units from the right edge and 10 + 60 = 70 from
    // the top, times 1.5.
    EXPECT_EQ(canvas.Get<Canvas>()->WorldToScreen(frame.WorldCorners()[0]), Vec2(2520 - 375, 1080 - 105));

    Object& box = AddRect(canvas, "Box", Sized({100, 100}));
    corner.SetParent(&box);
    EXPECT_EQ(corner.Position(), Vec3(790, 350, 0));
    // The world position is kept, so the offset is counted anew from the box's top right corner at
    // (50, 50): 790 - 50 and 350 - 50.
    EXPECT_EQ(frame.AnchoredPosition(), Vec2(740, 300));
    frame.SetAnchoredPosition({});
    corner.SetParent(&canvas, Keep::LocalPose);
    // With the local pose kept, the zero offset now refers to the canvas corner at (840, 360).
    EXPECT_EQ(corner.Position(), Vec3(840, 360, 0));
}

TEST_F(CanvasTest, ATapGoesToWhatIsDrawnLast) {
    Button& first = Recorded(canvas, "First");
    Recorded(canvas, "Second");
    Tap(kMiddle);
    // Moves the first button behind its sibling in the list, so it is drawn later and gets the
    // tap.
    first.Owner().SetSiblingIndex(1);
    Tap(kMiddle);
    Recorded(MakeCanvas(NewObject("Under"), -1), "Under");
    Tap(kMiddle);
    Object& over = MakeCanvas(NewObject("Over"), 1);
    // The scrim on the higher canvas swallows the next tap, which is why five taps leave four
    // names.
    AddScrim(over);
    Tap(kMiddle);
    EXPECT_THAT(TapTargets(), IsEmpty());
    // Once the upper canvas lets the pointer through, the target is "First" again; the buttons it
    // covers are not listed.
    over.Add<CanvasGroup>().takesPointer = false;
    ASSERT_EQ(TapTargets().size(), 1u);
    Tap(TapTargets().front().position);
    EXPECT_THAT(clicks, ElementsAre("Second", "First", "First", "First"));
}

TEST_F(CanvasTest, ThePointerFollowsTurnsScalesAndMasks) {
    Object& window = AddRect(canvas, "Window", Sized({400, 200}));
    window.Add<RectMask>();
    Object& button = Recorded(window, "Button").Owner();
    button.SetLocalEuler({0, 0, 90});
    // After the quarter turn the button's long side stands upright, so 90 above the centre hits
    // and 90 beside it misses. 120 above is outside the window, whose half height is 100.
    EXPECT_TRUE(canvases.IsOverUI(kMiddle + Vec2{0, 90}));
    EXPECT_FALSE(canvases.IsOverUI(kMiddle + Vec2{90, 0}));
    EXPECT_FALSE(canvases.IsOverUI(kMiddle + Vec2{0, 120}));
    button.SetLocalScale(0);
    EXPECT_FALSE(canvases.IsOverUI(kMiddle));
}

TEST_F(CanvasTest, APressIsNoClickIfItLeavesOrItsButtonIsLockedOrGoes) {
    Button& button = Recorded(canvas, "Button");
    constexpr Vec2 kAbove = kMiddle + Vec2{0, 200};
    Vec2 release = kMiddle;
    // Destroy must stay last: every round begins by using the button again.
    const std::function<void()> interruptions[] = {
        [&] { Mouse(release = kAbove, true); },
        [&] { button.interactable = false; },
        [&] { input.ReleaseAll(); },
        [&] { button.Owner().Destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        button.Frame().SetAnchoredPosition({});
        button.interactable = true;
        release = kMiddle;
        Mouse(kMiddle, true);
        EXPECT_TRUE(button.Held());
        interrupt();
        RunFrames(1);
        // The release comes a frame after the interruption, when the system has had time to notice
        // it.
        Mouse(release, false);
        RunFrames(1);
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(CanvasTest, AStillFingerClicksWhatItPressedThoughThatSlidAwayMeanwhile) {
    Button& button = Recorded(canvas, "Button");
    // The finger stays still while the button moves, by 20 and then by 200, which takes it out
    // from under the finger. Unlike a finger that leaves, this still clicks.
    for (const float slide : {20.f, 200.f}) {
        button.Frame().SetAnchoredPosition({});
        Mouse(kMiddle, true);
        button.Frame().SetAnchoredPosition({0, slide});
        RunFrames(1);
        Mouse(kMiddle, false);
        RunFrames(1);
    }
    EXPECT_THAT(clicks, ElementsAre("Button", "Button"));
}

TEST_F(CanvasTest, ASecondFingerClicksWhileTheFirstSteers) {
    Recorded(canvas, "Pause");
    // This finger stays down away from any control for the whole test and must not block the
    // second one.
    input.Push(FingerEvent{1, 50, 50, true});
    RunFrames(1);
    EXPECT_FALSE(canvases.IsPointerOverUI());
    for (const bool down : {true, false}) input.Push(FingerEvent{2, kMiddle.x, kMiddle.y, down});
    RunFrames(3);
    EXPECT_THAT(clicks, ElementsAre("Pause"));
}

TEST_F(CanvasTest, AListIsDraggedByItsButtonsGlidesAndSpringsBack) {
    ScrollView& list = AddScrollList(canvas, "List", Sized({300, 400}), ScrollView::Direction::Vertical, 20);
    for (int row = 0; row < 20; ++row) Recorded(list.content->Owner(), std::to_string(row));
    RunFrames(1);
    // Twenty rows with 19 gaps of 20 make 1980, so a row is 80 high.
    EXPECT_EQ(list.content->Size().y, 1980);
    // 60 above the middle is 140 below the list's top edge at 200, within row 1, which covers 100
    // to 180.
    Tap(kMiddle + Vec2{0, 60});

    // The finger travels 100 in small moves, one a frame, and the content goes with it. The drag
    // begins on a button, but the final list of clicks shows none for it.
    for (float y = 60; y <= 160; y += 10) Mouse(kMiddle + Vec2{0, y}, true);
    Mouse(kMiddle + Vec2{0, 160}, false);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 105, 6);
    RunFor(2);
    // The list has glided on after the finger was lifted.
    EXPECT_GT(list.content->AnchoredPosition().y, 200);

    // A position before the start is accepted for a moment, and the list then springs back to
    // exactly 0.
    list.SetScrollPosition(-0.07f);
    RunFor(1);
    EXPECT_EQ(list.ScrollPosition(), 0);
    // A turn far past the end stops at 1.
    input.Push(WheelEvent{-100});
    RunFrames(1);
    EXPECT_EQ(list.ScrollPosition(), 1);
    list.CenterOn(RectTransform::Of(*list.content->Owner().Child("7")));
    Tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("1", "7"));
}

TEST_F(CanvasTest, ARowClosesUpAndMakesRoomForAGrowingLabel) {
    Object& row = AddRow(canvas, "Row", At(anchor::kCenter, {}, {400, 50}), 10, anchor::kLeft).Owner();
    Label& label = AddLabel(row, "Amount", Sized({0, 50}), "1", NumberText());
    label.SetFit(Label::Fit::Width);
    Object& icon = AddRect(row, "Icon", Sized({40, 40}));
    // The label starts with no width and has to grow to hold this text at full scale.
    label.SetText("1,000,000");
    RunFrames(1);
    EXPECT_EQ(label.Layout().scale, 1);
    // From the row's left edge at -200 come the label's width, the gap of 10 and half the icon's
    // 40.
    EXPECT_NEAR(icon.Position().x, -200 + label.Layout().extent.size.x + 30, 0.1f);
    label.Owner().SetActive(false);
    RunFrames(1);
    // A hidden label takes up neither its width nor its gap: -200 + 20.
    EXPECT_EQ(icon.Position().x, -180);
}

TEST_F(CanvasTest, AFilledImageCoversItsShare) {
    using enum CanvasImage::Fill;
    CanvasImage& image = AddImage(canvas, "Image", Sized({200, 200}), "ui/panel");
    // The last value points towards the half of the image that all the drawn corners must lie in.
    // Amounts for the turning fills are multiples of an eighth, because there a sweep by angle
    // covers the same share of a square's area: 0.375 is 135 degrees and three eighths of the
    // square.
    for (const auto& [fill, amount, side] : {std::tuple{Rightwards, 0.3f, Vec2{-1, 0}},
                                             {Downwards, 0.1f, Vec2{0, 1}},
                                             {Clockwise, 0.375f, Vec2{1, 0}},
                                             {Anticlockwise, 0.5f, Vec2{-1, 0}}}) {
        image.SetFill(fill);
        image.SetFillAmount(amount);
        const OverlayList list = Drawn();
        float area = 0;
        for (size_t index = 0; index < list.indices.size(); index += 3) {
            const auto at = [&](size_t corner) { return list.vertices[list.indices[index + corner]].position; };
            // Half the length of the cross product is the triangle's area. It has no sign, so
            // triangles that overlap would push the sum too high.
            area += Length(Cross(at(1) - at(0), at(2) - at(0))) / 2;
            EXPECT_GE(glm::dot(Vec2(at(2)) - kMiddle, side), -0.01f);
        }
        EXPECT_NEAR(area, 200 * 200 * amount, 1);
    }
}

TEST_F(CanvasTest, BatchingNeverChangesWhatLiesOnTop) {
    for (const float x : {-300.f, 0.f, 300.f}) Recorded(canvas, "Apart", At(anchor::kCenter, {x, 0}, kButtonSize));
    // The three buttons do not touch, so their faces can share one batch and their captions
    // another.
    EXPECT_EQ(Drawn().batches.size(), 2u);
    Recorded(canvas, "Over a caption");
    // This button covers the middle one's caption, so its face has to come after that caption and
    // its own caption after that.
    EXPECT_EQ(Drawn().batches.size(), 4u);
}

TEST_F(CanvasTest, OnlyTextsThatCanBeSeenAreListed) {
    // The first label is listed without its tags. Each of the others is invisible for one reason
    // of its own, named in its text.
    AddLabel(canvas, "", Sized({200, 50}), "<color=orange>Shown</color>", BodyText());
    AddLabel(canvas, "", Sized({200, 50}), "Clear", BodyText(), kClear);
    AddLabel(canvas, "", Sized({200, 50}), "Disabled", BodyText()).SetEnabled(false);
    AddLabel(canvas, "", Sized({200, 50}), "Faded", BodyText()).Owner().Add<CanvasGroup>().SetAlpha(0);
    AddLabel(canvas, "", Sized({200, 50}), "Shrunk", BodyText()).Owner().SetLocalScale(0);
    AddLabel(canvas, "", At(anchor::kCenter, {900, 0}, {200, 50}), "Outside", BodyText());

    Camera& camera = NewObject("Camera").Add<Camera>();
    // Limits the camera to layer 0, which hides the text that is put on layer 5 below.
    camera.cullingMask = MaskOf(0);
    Object& stage = NewObject("Stage");
    TextMesh& ahead = AddText3D(stage, "", {-2, 0, 10}, "Ahead", HeadingText(1));
    AddText3D(stage, "", {0, 0, -10}, "Behind", HeadingText(1));
    AddText3D(stage, "", {40, 0, 10}, "Aside", HeadingText(1));
    AddText3D(stage, "", {0, 0, 10}, "Masked", HeadingText(1)).Owner().SetLayer(5);
    ASSERT_THAT(Texts(), ElementsAre("Shown", "Ahead"));
    // The canvas text is listed first, so index 1 is the text in the scene, reported at its place
    // on the screen.
    EXPECT_THAT(VisibleTexts()[1].position, IsNear(Vec2(camera.WorldToScreenPoint({-2, 0, 10})), 1));

    ahead.SetTextColor(kClear);
    // Drawn through this camera, the canvas obeys its layer mask, so moving it to layer 5 hides
    // its texts.
    canvas.Get<Canvas>()->camera = camera;
    canvas.SetLayer(5);
    EXPECT_THAT(Texts(), IsEmpty());
}

// What a canvas keeps of where its graphics are follows every kind of change to the interface, however deep.
TEST_F(CanvasTest, KeptAreasFollowEveryChangeOfTheInterface) {
    Object& panel = AddRect(canvas, "Panel", Sized({400, 300}));
    Object& row = AddRect(panel, "Row", At(anchor::kBottom, {0, 20}, {300, 80}));
    CanvasImage& face = AddImage(row, "Face", Sized({100, 60}), "ui/card");
    Label& caption = AddLabel(panel, "Caption", Sized({200, 50}), "WORDS", BodyText());
    CanvasImage& corner = AddImage(canvas, "Corner", At(anchor::kTopLeft, {40, -40}, {60, 60}), "ui/disc");
    Object& other = MakeCanvas(NewObject("Other"));
    CanvasGroup& group = panel.Add<CanvasGroup>();
    // Filled in by "a child added"; the changes after it use the pointer, so they cannot be moved
    // ahead of it.
    Object* added = nullptr;

    struct Change {
        std::string what;
        std::function<void()> apply;
    };
    // The changes build on each other and are not undone, so each one meets the state the earlier
    // ones left. Hidden or disabled parts are switched back on in the next entry, so that later
    // changes still have something to show.
    const std::vector<Change> changes = {
        {"a deep move",
         [&] {
             // Moves the image two levels below the panel without touching its parents.
             face.Owner().SetLocalPosition({30, 10, 0});
         }},
        {"a turn",
         [&] {
             row.SetLocalEuler({0, 0, 30});
         }},
        {"a scale", [&] { panel.SetLocalScale(0.5f); }},
        {"a new size",
         [&] {
             // Changes the size of the parent, whose child has to be looked at again too.
             RectTransform::Of(row).SetSize({200, 40});
         }},
        {"new anchors", [&] { RectTransform::Of(caption.Owner()).SetAnchors(anchor::kTop); }},
        {"a fade", [&] { group.SetAlpha(0.25f); }},
        {"a hidden child", [&] { row.SetActive(false); }},
        {"a shown child", [&] { row.SetActive(true); }},
        {"a graphic switched off", [&] { face.SetEnabled(false); }},
        {"a graphic switched on", [&] { face.SetEnabled(true); }},
        {"a child added",
         [&] {
             added = &AddImage(row, "Added", Sized({20, 20}), "").Owner();
         }},
        {"a child moved to the other canvas", [&] { added->SetParent(&other, Keep::LocalPose); }},
        {"a child taken back", [&] { added->SetParent(&panel, Keep::LocalPose); }},
        {"a child becoming a canvas of its own", [&] { MakeCanvas(*added); }},
        {"siblings reordered", [&] { row.SetSiblingIndex(5); }},
        {"a child destroyed", [&] { corner.Owner().Destroy(); }},
        {"a new window", [&] { Screen::SetSize(600, 900); }},
        {"nothing", [] {}},
    };
    for (const Change& change : changes) {
        change.apply();
        RunFrames(1);
        // Compares the areas kept after the frame with freshly computed ones; an entry in the
        // result is a difference, and the message names the change that led to it.
        EXPECT_THAT(KeptAreasBesideAFreshLook(), IsEmpty()) << "after " << change.what;
    }
    std::vector<GraphicArea> areas;
    canvases.Areas(areas);
    // Two empty lists would agree as well, so this makes sure that there was something to compare.
    EXPECT_FALSE(areas.empty());
}

}  // namespace
}  // namespace velo
