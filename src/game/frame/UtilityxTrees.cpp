/*
 * Walks an object tree and changes or searches what it finds there. The setters for renderers and
 * colliders share one template that hands the first matching component of each object to a
 * callback.
 */
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/frame/Utilityx.h"

namespace velo::Utilityx {
namespace {

template <class T>
void ForFirstOfEach(Object& root, auto change) {
    root.Visit([&change](const Object& object) {
        if (T* component = object.Get<T>()) change(*component);
    });
}

}  // namespace

void SetVisibility(Object& root, bool enabled) {
    ForFirstOfEach<Renderer>(root, [enabled](Renderer& renderer) { renderer.SetEnabled(enabled); });
}

void SetCollider(Object& root, bool enabled) {
    ForFirstOfEach<Collider>(root, [enabled](Collider& collider) { collider.SetEnabled(enabled); });
}

void SetLayer(Object& root, int layer) {
    root.Visit([layer](Object& object) { object.SetLayer(layer); });
}

void SetColor(Object& root, Color color) {
    ForFirstOfEach<Renderer>(root, [color](Renderer& renderer) {
        // Tested first, so that a renderer without a shared material is never asked for a copy of
        // its own.
        if (renderer.SharedMaterial()) renderer.OwnMaterial().SetMainColor(color);
    });
}

Ref<Object> FindTransformContaining(Object& root, std::string_view part) {
    const std::string wanted = ToLower(part);
    Ref<Object> found;
    root.Visit(
        [&](Object& object) {
            // The visit goes on after a match, so the test of `found` is what keeps the first one.
            // An empty `part` matches the first object visited.
            if (!found && Contains(ToLower(object.Name()), wanted)) found = object;
        },
        Search::ActiveOnly);
    return found;
}

int ActiveChildCount(const Object& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), &Object::ActiveInHierarchy));
}

}  // namespace velo::Utilityx
