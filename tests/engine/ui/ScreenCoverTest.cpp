#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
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
        Screen::SetSize(1280, 720);
        RegisterSprites();
        camera.cullingMask = MaskOf(0);
    }

    static std::vector<std::string> Texts(bool mirrored = false) {
        std::vector<std::string> texts;
        for (const VisibleText& each : DrawnTexts()) {
            if (each.mirrored == mirrored) texts.push_back(each.text);
        }
        return texts;
    }

    /// A square of 4 units at that distance, opaque, drawn from its front only, which faces the camera unless turned.
    MeshRenderer& Wall(float z, bool turned = false) {
        auto mesh = std::make_shared<Mesh>();
        for (const Vec2& corner : anchor::kCorners) mesh->vertices.push_back({{(corner - 0.5f) * 4.f, 0}, -kForward});
        mesh->submeshes.push_back(turned ? std::vector<uint32_t>{0, 2, 1, 0, 3, 2}
                                         : std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
        mesh->RecalculateBounds();
        Object& wall = NewObject("Wall");
        wall.SetLocalPosition({0, 0, z});
        return wall.Add<MeshRenderer>(std::move(mesh), MakeMaterial("Unlit"));
    }

    CanvasSystem& canvases = world.AddSystem<CanvasSystem>();
    Object& canvas = MakeCanvas(NewObject("Canvas"));
    Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(ScreenCoverTest, ALabelIsGoneOnlyWhileSomethingOpaqueDrawnAfterItHidesAllOfIt) {
    // Siblings are drawn in their order.
    AddImage(canvas, "Behind", At(anchor::kCenter, {300, 0}, {400, 100}), {}, kBlack);
    AddLabel(canvas, "", At(anchor::kCenter, {300, 0}, {200, 50}), "Over a panel", BodyText());
    AddLabel(canvas, "", At(anchor::kCenter, {0, 200}, {200, 50}), "Under a panel", BodyText());
    AddLabel(canvas, "", At(anchor::kCenter, {0, 0}, {200, 50}), "Under a veil", BodyText());
    AddLabel(canvas, "", At(anchor::kCenter, {0, -200}, {200, 50}), "Half under", BodyText());
    AddImage(canvas, "Panel", At(anchor::kCenter, {0, 200}, {400, 100}), {}, kBlack);
    AddImage(canvas, "Veil", At(anchor::kCenter, {0, 0}, {400, 100}), {}, kBlack.WithAlpha(0.5f));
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
    beyond.SetEnabled(false);
    turned.SetEnabled(false);
    MeshRenderer& before = Wall(8);
    EXPECT_THAT(Texts(), IsEmpty());

    before.SetEnabled(false);
    AddImage(canvas, "Cover", Filling(), {}, kBlack);
    EXPECT_THAT(Texts(), IsEmpty()) << "the canvas lies over every camera's picture";
}

TEST_F(ScreenCoverTest, ATextSeenFromBehindOrTurnedOverReadsMirrored) {
    Object& stage = NewObject("Stage");
    AddText3D(stage, "", {0, 0, 10}, "Ahead", HeadingText(1));
    AddText3D(stage, "", {-4, 0, 10}, "Behind", HeadingText(1)).Owner().SetLocalEuler({0, 180, 0});
    AddText3D(stage, "", {4, 0, 10}, "Over", HeadingText(1)).Owner().SetLocalEuler({0, 0, 180});
    AddText3D(stage, "", {0, 3, 10}, "Tilted", HeadingText(1)).Owner().SetLocalEuler({0, 0, 30});
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("Ahead", "Tilted"));
    EXPECT_THAT(Texts(true), testing::UnorderedElementsAre("Behind", "Over"));
}

}  // namespace
}  // namespace velo
