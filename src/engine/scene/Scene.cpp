/*
 * Gathers the roots of a scene under construction and switches them on together at the end. Each
 * added root stays marked as building until Activate, so Activate has to run after the last Add.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/scene/World.h"

namespace velo {

Object& Scene::Add(std::string name, Vec3 position) {
    Object& root = *roots_.emplace_back(&World::Current().Create(std::move(name), nullptr));
    root.building_ = true;
    root.SetLocalPosition(position);
    return root;
}

// With duplicate names, the root added first wins.
Object* Scene::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(roots_, [name](const Object* root) { return root->Name() == name; });
    return found == roots_.end() ? nullptr : *found;
}

Object& Scene::Add(const Template& recipe) {
    Object& root = Add(recipe.name);
    root.builder_ = recipe.build;
    recipe.build(root);
    return root;
}

void Scene::Activate() {
    std::vector<Component*> components;
    for (Object* root : roots_) root->building_ = false;
    for (Object* root : roots_) root->UpdateActiveFlags(components);
    // Stability keeps the collected order among equals: components with orders 0, -5, 0 run as
    // second, first, third.
    std::ranges::stable_sort(components, {}, &Component::Order);
    for (Component* component : components) component->Refresh();
}

void RegisterScene(std::string_view name, SceneBuilder build) {
    // The factory owns the builder and copies it on each call.
    Resources::Register<SceneBuilder>(name,
                                      [build = std::move(build)] { return std::make_shared<SceneBuilder>(build); });
}

std::vector<std::string> SceneNames() { return Resources::List<SceneBuilder>(); }

}  // namespace velo
