/*
 * Sets up text that floats in the world, standing on its bottom centre and drawn over whatever is
 * in front of it.
 */
#include "content/ui/FloatingTexts.h"

#include "engine/text/TextMesh.h"
#include "game/frame/PhysicsManager.h"

namespace velo {

FloatingText& MakeFloatingText(Object& object, float size, Color color, float width) {
    object.SetLayer(PhysicsManager::FloatingText);
    TextStyle type = style::HeadingText(size, anchor::kBottom);
    // A width of zero means one unbroken line.
    type.wrap = width > 0;
    auto& mesh = object.Add<TextMesh>("", type);
    mesh.SetBox({width, 0});
    // The text gets a material of its own, so that turning off the depth test does not affect
    // other text.
    mesh.OwnMaterial().state.depthTest = false;
    mesh.sortingOrder = 1;

    auto& text = object.Add<FloatingText>();
    text.textMesh = mesh;
    text.originalColor = color;
    return text;
}

Template CrashTextTemplate() {
    // The width breaks the bill's line before its amount.
    return {"Crash Text", [](Object& root) { MakeFloatingText(root, 0.3f, kWhite, 4.3f); }};
}

}  // namespace velo
