#include "content/frame/PersistentRoots.h"

#include "game/frame/GlobalManager.h"
#include "game/frame/Skyloom.h"

namespace velo {
namespace {

/// A manager that needs no setting up, on an object named after it.
template <class T>
Template Manager() {
    return {TypeName(typeid(T)), [](Object& root) { root.Add<T>(); }};
}

}  // namespace

void AddPersistentRoots(Scene& scene) {
    auto& backend = scene.AddWith<Skyloom>("Skyloom");
    backend.general = {};

    auto& global = scene.AddWith<GlobalManager>("Global Manager");
    global.general = {};
}

}  // namespace velo
