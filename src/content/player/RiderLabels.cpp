#include "content/player/RiderLabels.h"

#include "content/style/Flat3D.h"
#include "game/frame/PhysicsManager.h"
#include "game/ui/FloatingName.h"
#include "game/ui/FloatingText.h"

namespace velo {

void BuildFloatingScore(Object& root) {
    root.SetLayer(PhysicsManager::FloatingText);
    auto& floating = root.Add<FloatingText>();
    floating.textMesh = style::AddText3D(root, "Text", kZero, {}, style::HeadingText(0.5f));
    floating.originalColor = style::kGold;
    floating.fadeStart = 0.6f;
    floating.fadeLength = 0.35f;
}

void BuildNameTag(Object& root) {
    root.SetLayer(PhysicsManager::FloatingText);
    // It is read from behind the rider, who faces the other way.
    root.SetLocalEuler({0, 180, 0});
    auto& tag = root.Add<FloatingName>();
    // Tiny, since both the rider's root and the tag itself scale it up.
    tag.textMesh = style::AddText3D(root, "Text", kZero, {}, style::HeadingText(0.018f, anchor::kBottom));
    tag.textMesh->Owner().SetLocalScale(tag.scaleRange.min);
}

}  // namespace velo
