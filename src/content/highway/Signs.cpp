/*
 * Builds the roadside signs, the overhead sign and the finish line as renderers on objects that
 * the caller supplies. Geometry is made on first use and kept in static variables, so later signs
 * share meshes and picture materials. Boards put their picture in material slot 1, and
 * AddSignRenderer supplies the materials in that same order. The overhead sign and the finish line
 * share one gantry shape and differ in their boards.
 */
#include "content/highway/Signs.h"

#include <map>

#include "content/highway/HighwayMaterials.h"
#include "content/highway/Props.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/EventTrigger.h"
#include "game/frame/PhysicsManager.h"
#include "game/world/CombineChildrenMesh.h"

namespace velo {
namespace {

constexpr float kGantryHeight = 10.5f;

MaterialPtr PictureMaterial(const std::string& picture) {
    static std::map<std::string, MaterialPtr> materials;
    // The lookup inserts an empty pointer for a new picture, and the reference lets the next line
    // fill it in place.
    MaterialPtr& material = materials[picture];
    if (!material) material = SceneryMaterial("Cutout", Texture::FromAsset("images/highway/" + picture + ".png"));
    return material;
}

/// The picture is slot 1.
Shape Board(Vec2 size, float middle) { return Panel(size).Move({0, middle, -0.45f}).Slot(1); }

void AddSignRenderer(Object& root, MeshPtr mesh, const std::string& picture) {
    // The order is the slot order: plain scenery for posts and frames, then the picture. Swapping
    // them would put the picture on the steel.
    root.Add<MeshRenderer>(std::move(mesh), std::vector{SceneryMaterial(), PictureMaterial(picture)}).cullDistance =
        kSightDistance;
}

Shape Gantry() {
    Shape half = Pole(0.45f, kGantryHeight + 1.2f, kSteel, 6).Smooth(70).Move({15.6f, 0, 0});
    half += Rod({0, kGantryHeight - 1, 0}, {15.6f, kGantryHeight - 1, 0}, 0.17f, 4).Repeat(2, {0, 2, 0}).Paint(kSteel);
    const Shape brace = Rod({0, kGantryHeight - 1, 0}, {1.3f, kGantryHeight + 1, 0}, 0.1f, 3).Mirror();
    // Each brace is a V 2.6 wide. Six of them, centred from 1.3 to 14.3, end at 15.6, exactly at
    // the post, so a change to the post's x needs a new count or width.
    half += Shape(brace).Move({1.3f, 0, 0}).Repeat(6, {2.6f, 0, 0}).Paint(kSteel);
    return half.Mirror();
}

Shape Chequers(int columns, int rows, float size) {
    Shape squares;
    for (int at = 0; at < columns * rows; ++at) {
        // Columns are centred on x = 0, while rows rise from y = 0 at their centres. With 14
        // columns of size 2 the outer centres are at 13 and the edges at 14, the full width to the
        // barriers.
        const Vec3 cell{at % columns - (columns - 1) / 2.f, at / columns, 0};
        squares += Plate(Rectangle(Vec2{size}))
                       .Move(cell * size)
                       .Paint((at % columns + at / columns) % 2 == 0 ? kWhite : Rgb(0x1B1D26));
    }
    return squares;
}

}  // namespace

void BuildSign(Object& root, const SignPlan& plan) {
    static std::map<std::pair<std::string, float>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{plan.picture, plan.clearance}];
    if (!mesh) {
        const float middle = plan.clearance + plan.size.y / 2;
        Shape posts = Pole(0.1f + plan.size.x * 0.02f, middle, kDarkSteel);
        // Wide boards get two posts and a backing: 7 by 3.5 has a ratio of 2, so its posts stand
        // at 2.1 either side. A board of 2.6 by 3.4 keeps its single post in the middle.
        if (plan.size.x > 1.5f * plan.size.y) {
            posts.Move({plan.size.x * 0.3f, 0, 0}).Mirror();
            posts += Box({plan.size * 0.96f, 0.3f}).Move({0, middle, -0.1f}).Paint(kDarkSteel);
        }
        mesh = (posts + Board(plan.size, middle)).Finish();
    }
    // Replaces x alone, so the height and the position along the road remain the caller's.
    root.SetLocalPosition(WithX(root.LocalPosition(), plan.x));
    AddSignRenderer(root, mesh, plan.picture);
}

void BuildOverheadSign(Object& root, const std::string& picture) {
    // The title's camera looks back along the road, so there is a board on each side.
    static const MeshPtr mesh = (Gantry() + Board({20, 5}, kGantryHeight + 0.4f).RepeatAround(2)).Finish();
    AddSignRenderer(root, mesh, picture);
}

void BuildFinishLine(Object& root) {
    static const MeshPtr gantry = (Gantry() + Board({30, 5}, kGantryHeight + 0.4f)).Finish();
    // Laid flat and lifted by 0.04 so that it does not flicker against the road surface. The shift
    // of -2 centres the three rows under the gantry.
    static const MeshPtr line = Chequers(14, 3, 2).TurnX(90).Move({0, 0.04f, -2}).Finish();
    static const MeshPtr flag =
        (Chequers(5, 4, 0.9f).Move({2.3f, 14, 0}).TwoSided() + Pole(0.12f, 17.3f, kSteel)).Finish();

    Object& model = root.AddChild("Model");
    model.Add<CombineChildrenMesh>();
    AddSignRenderer(model.AddChild("Gantry"), gantry, "finish");
    model.AddChild("Line").Add<MeshRenderer>(line, SceneryMaterial());
    for (const int side : {-1, 1}) {
        Object& corner = model.AddChild("Flag", {15.6f * side, 0, 0.5f});
        // The half turn makes the left flag fly outwards too, away from the road.
        corner.SetLocalEuler({0, side < 0 ? 180 : 0, 0});
        corner.Add<MeshRenderer>(flag, SceneryMaterial());
    }

    // Deep enough that a rider who crashes on the line comes back inside it.
    constexpr float kDepth = 400;
    // Centred at half its depth, so the near face lies on the line itself and the box runs 400
    // onwards. In height it covers -5 to 25.
    Object& trigger = root.AddChild("Finish Trigger", {0, 10, kDepth / 2});
    trigger.SetLayer(PhysicsManager::EventTrigger);
    trigger.Add<BoxCollider>(Vec3{2 * kRoadEdge, 30, kDepth}).isTrigger = true;
    trigger.Add<EventTrigger>();
}

}  // namespace velo
