/*
 * Sets up a canvas and a camera in a small world and asks which of the drawn texts a player could
 * still read. Each test adds labels or 3D texts, lays images or walls over them and compares the
 * names that DrawnTexts or CoveredTexts returns. The order of the Add calls matters, since a later
 * sibling is drawn over an earlier one. The scene is built up within a test, so later expectations
 * rest on what was added or disabled before them.
 */
#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScreenReader.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

using namespace style;
using testing::ElementsAre;
using testing::IsEmpty;

/// A camera at the origin that looks along +z, a canvas over it, and texts under what is drawn over them.
class ScreenCoverTest : public WorldFixture {
protected:
    void SetUp() override {
        // The 1279 in the backdrop rule further down relies on this width of 1280.
        Screen::SetSize(1280, 720);
        RegisterSprites();
        // The camera draws layer 0 only.
        camera.cullingMask = MaskOf(0);
    }

    static std::vector<std::string> Texts(bool mirrored = false) {
        std::vector<std::string> texts;
        for (const VisibleText& each : DrawnTexts()) {
            // A text lands in just one of the two lists, so a mirrored one is missing from Texts()
            // and shows up in Texts(true).
            if (each.mirrored == mirrored) texts.push_back(each.text);
        }
        return texts;
    }

    /// A square of 4 units at that distance, opaque, drawn from its front only, which faces the camera unless turned.
    MeshRenderer& Wall(float z, bool turned = false) {
        auto mesh = std::make_shared<Mesh>();
        // Taking 0.5 off centres the square on its object: a corner at (1, 1) becomes (2, 2). The
        // normal points back along -z, towards the camera.
        for (const Vec2& corner : anchor::kCorners) mesh->vertices.push_back({{(corner - 0.5f) * 4.f, 0}, -kForward});
        // Swapping the last two indices of each triangle reverses its winding, so the same square
        // shows its front to the other side. The normals stay as they are.
        mesh->submeshes.push_back(turned ? std::vector<uint32_t>{0, 2, 1, 0, 3, 2}
                                         : std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
        // The bounds are worked out from the vertices, so this has to follow the loop that fills
        // them.
        mesh->RecalculateBounds();
        Object& wall = NewObject("Wall");
        wall.SetLocalPosition({0, 0, z});
        return wall.Add<MeshRenderer>(std::move(mesh), MakeMaterial("Unlit"));
    }

    // Members are built in the order of their declaration, so the canvas system exists before the
    // first canvas does.
    CanvasSystem& canvases = world.AddSystem<CanvasSystem>();
    Object& canvas = MakeCanvas(NewObject("Canvas"));
    Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(ScreenCoverTest, ALabelIsGoneOnlyWhileSomethingOpaqueDrawnAfterItHidesAllOfIt) {
    // Siblings are drawn in their order.
    AddImage(canvas, "Behind", At(anchor::kCenter, {300, 0}, {400, 100}), {}, kBlack);
    // "Behind" is opaque and larger than this label, but it was added first and so lies under it.
    AddLabel(canvas, "", At(anchor::kCenter, {300, 0}, {200, 50}), "Over a panel", BodyText());
    AddLabel(canvas, "", At(anchor::kCenter, {0, 200}, {200, 50}), "Under a panel", BodyText());
    AddLabel(canvas, "", At(anchor::kCenter, {0, 0}, {200, 50}), "Under a veil", BodyText());
    AddLabel(canvas, "", At(anchor::kCenter, {0, -200}, {200, 50}), "Half under", BodyText());
    // 400 by 100 around the same centre covers the whole 200 by 50 label.
    AddImage(canvas, "Panel", At(anchor::kCenter, {0, 200}, {400, 100}), {}, kBlack);
    // At half alpha the image hides nothing completely, so the label under it still counts as
    // drawn.
    AddImage(canvas, "Veil", At(anchor::kCenter, {0, 0}, {400, 100}), {}, kBlack.WithAlpha(0.5f));
    // This spans x from -300 to 0 while its label spans -100 to 100, so the right half of the text
    // stays visible.
    AddImage(canvas, "Half", At(anchor::kCenter, {-150, -200}, {300, 100}), {}, kBlack);
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("Over a panel", "Under a veil", "Half under"));
}

TEST_F(ScreenCoverTest, ATextInTheWorldIsGoneBehindTheFrontOfAnOpaqueMeshOrUnderTheCanvas) {
    Object& stage = NewObject("Stage");
    AddText3D(stage, "", {0, 0, 10}, "Seen", HeadingText(1));
    EXPECT_THAT(Texts(), ElementsAre("Seen"));

    MeshRenderer& beyond = Wall(12);
    MeshRenderer& turned = Wall(8, true);
    EXPECT_THAT(Texts(), ElementsAre("Seen")) << "one wall is behind it, and the other is seen from its back";
    // Both walls go, so that the next one alone decides the result.
    beyond.SetEnabled(false);
    turned.SetEnabled(false);
    MeshRenderer& before = Wall(8);
    EXPECT_THAT(Texts(), IsEmpty());

    // With no wall left, only the canvas image can hide the text.
    before.SetEnabled(false);
    AddImage(canvas, "Cover", Filling(), {}, kBlack);
    EXPECT_THAT(Texts(), IsEmpty()) << "the canvas lies over every camera's picture";
}

TEST_F(ScreenCoverTest, ATextIsCoveredByWhatHidesAQuarterOfItInFrontOfTheScreensThatDimIt) {
    // An image almost as wide as the screen counts as a backdrop. "Dim" fills the canvas and
    // qualifies; "Panel", 1000 wide, does not.
    const CoverRules rules{.backdrop = [](const Object&, const Rect& area) { return area.size.x >= 1279; },
                           .controlOf = [](const Object& text) -> const Object* {
                               // A label on a button is traced to the button's own object, which
                               // tells its neighbours on that button from foreign covers. A text
                               // outside any control yields null.
                               const Ref<Control> control = text.GetInParent<Control>();
                               return control ? &control->Owner() : nullptr;
                           }};
    const auto covered = [&rules] {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const CoveredText& each : CoveredTexts(0.3f, 0.25f, rules))
            pairs.emplace_back(each.text.text, each.cover->Name());
        return pairs;
    };
    const auto place = [](float x, float y) { return At(anchor::kCenter, {x, y}, {200, 50}); };
    AddLabel(canvas, "", place(-300, 200), "Under a plate", BodyText());
    AddLabel(canvas, "", place(-300, 0), "Under a veil", BodyText());
    AddLabel(canvas, "", place(-300, -200), "A corner under", BodyText());
    Graphic& face = AddImage(canvas, "Face", place(300, 0), {}, kBlack);
    MakeButton(face);
    AddLabel(face.Owner(), "", Filling(), "On its button", BodyText());
    // The icon spans -100 to 20 of a label that spans -100 to 100, which is 60% of it. It is still
    // not reported, because both belong to the same button.
    AddImage(face.Owner(), "Icon", At(anchor::kCenter, {-40, 0}, {120, 50}), {}, kWhite);
    // Covers x from -350 to -250 of a label from -400 to -200: half of it, well over the quarter.
    AddImage(canvas, "Plate", At(anchor::kCenter, {-300, 200}, {100, 50}), {}, kBlack.WithAlpha(0.86f));
    // Lies over the whole label, but an alpha of 0.4 is too weak to count as hiding it.
    AddImage(canvas, "Veil", place(-300, 0), {}, kBlack.WithAlpha(0.4f));
    // Overlaps its label by 20 by 10 units, which is 200 of 10,000 or 2%, far below the quarter.
    AddImage(canvas, "Corner", At(anchor::kCenter, {-400, -225}, {40, 20}), {}, kBlack);
    EXPECT_THAT(covered(), ElementsAre(std::pair{"Under a plate", "Plate"}));

    AddImage(canvas, "Dim", Filling(), {}, kBlack.WithAlpha(0.55f));
    AddImage(canvas, "Panel", At(anchor::kCenter, {0, 0}, {1000, 600}), {}, kBlack.WithAlpha(0.86f));
    EXPECT_THAT(covered(), IsEmpty()) << "all of them are behind the dim, and the panel over them is not judged";
    AddLabel(canvas, "", place(0, 250), "On the dimmed screen", BodyText());
    // Spans x from -120 to 40 and so hides 140 of the label's 200 units. The label was added after
    // the dim, so it is judged again.
    AddImage(canvas, "Badge", At(anchor::kCenter, {-40, 250}, {160, 80}), {}, kWhite);
    EXPECT_THAT(covered(), ElementsAre(std::pair{"On the dimmed screen", "Badge"}));
}

TEST_F(ScreenCoverTest, ATextSeenFromBehindOrTurnedOverReadsMirrored) {
    Object& stage = NewObject("Stage");
    AddText3D(stage, "", {0, 0, 10}, "Ahead", HeadingText(1));
    AddText3D(stage, "", {-4, 0, 10}, "Behind", HeadingText(1)).Owner().SetLocalEuler({0, 180, 0});
    // Half a turn about z leaves the text facing the camera but upside down, which counts as
    // mirrored too. The 30 degrees of "Tilted" do not.
    AddText3D(stage, "", {4, 0, 10}, "Over", HeadingText(1)).Owner().SetLocalEuler({0, 0, 180});
    AddText3D(stage, "", {0, 3, 10}, "Tilted", HeadingText(1)).Owner().SetLocalEuler({0, 0, 30});
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("Ahead", "Tilted"));
    EXPECT_THAT(Texts(true), testing::UnorderedElementsAre("Behind", "Over"));
}

}  // namespace
}  // namespace velo
