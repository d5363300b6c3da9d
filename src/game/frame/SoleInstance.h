#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "platform/system/Log.h"

namespace velo {

/// Gives `T::i()` to a component that stands once in a scene, but has a base other than `SingletonScript`.
template <class T>
class SoleInstance {
public:
    /// Empty, with a line in the log, when the scene has none.
    static Ref<T> i() {
        if (!instance || !instance->ActiveAndEnabled()) instance = World::Current().FindFirst<T>();
        if (!instance) Log::Info("Error: There needs to be exactly one {} in the scene.", TypeName(typeid(T)));
        return instance;
    }
    static bool Exists() { return (instance && instance->ActiveAndEnabled()) || World::Current().FindFirst<T>(); }

private:
    static inline Ref<T> instance;
};

}  // namespace velo
