#pragma once

#include <vector>

#include "game/frame/Script.h"
#include "game/frame/Utilityx.h"

namespace velo {

/// An object that stands in every scene. The first to be created outlasts scene loads with the managers that it makes;
/// later ones destroy themselves.
template <class T>
class PersistentRoot : public Script {
public:
    /// Empty before the first scene.
    static Ref<T> i() { return instance; }

protected:
    /// Makes the managers, with `CreateManagers`.
    virtual void Populate() = 0;

    /// In order, so that each can reach those before it.
    void CreateManagers(const std::vector<Template>& recipes) {
        for (const Template& recipe : recipes) {
            if (recipe) Utilityx::RemoveClone(Instantiate(recipe, &Owner()));
        }
    }

private:
    void OnCreate() final {
        if (instance) return Owner().Destroy();
        instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
        Populate();
    }

    static inline Ref<T> instance;
};

}  // namespace velo
