#include "game/rider/Helmet.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/render/Renderer.h"

namespace velo {
namespace {

constexpr float kWornScale = 0.104f;

}  // namespace

void Helmet::SetHeadBone(Object& helmetTrans, bool ragdoll) {
    parentConstraint->sources = {{.object = helmetTrans}};
    parentConstraint->SetEnabled(true);
    helmetTrans.SetLocalPosition(localPos);
    helmetTrans.SetLocalEuler(localRot);
    Owner().SetLocalScale(ragdoll ? kLooseScale : kWornScale);
    // At once, or a helmet that is bound after this frame's animation would be drawn at its parent's feet.
    Owner().SetPose(helmetTrans.Position(), helmetTrans.Rotation());
}

void Helmet::SetVisibility(bool enabled) {
    for (Renderer* renderer : renderers) renderer->SetEnabled(enabled);
}

void Helmet::SetColor(Color col) {
    for (Renderer* renderer : renderers) renderer->OwnMaterial().SetMainColor(col);
}

}  // namespace velo
