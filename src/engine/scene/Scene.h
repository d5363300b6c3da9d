#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace velo {

/// A scene while it is being built. All its objects exist before the first of them is created.
class Scene {
public:
    Object& Add(std::string name, Vec3 position = {});
    Object& Add(const Template& recipe);
    /// A root that the builder has already added, by name; null if there is none.
    Object* Find(std::string_view name) const;

    /// An object of its own for one component, as managers have.
    template <class T>
    T& AddWith(std::string name) {
        return Add(std::move(name)).template Add<T>();
    }

private:
    friend class World;

    /// Runs the creates and enables, by `Component::Order` and then from first to last, parents first.
    void Activate();

    std::vector<Object*> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

void RegisterScene(std::string_view name, SceneBuilder build);
std::vector<std::string> SceneNames();

}  // namespace velo
