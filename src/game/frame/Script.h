#pragma once

#include <any>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace velo {

/// The base of the game's own components. The look-ups of components are `Object`'s: `Owner().Get<T>()` and its kin.
class Script : public Component {
public:
    template <class T>
    T& AddComponent() {
        return Owner().Add<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        return Owner().Get<T>();
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentUpwards() const {
        return Owner().GetInParent<T>();
    }

    /// The active object named after the template with " *" appended, which is instantiated when there is none.
    static Object& InstantiateIfNotPresent(const Template& recipe);

    template <class T>
    static T& InstantiateIfNotPresent(const Template& recipe) {
        return *FindOrInstantiate(recipe).Get<T>();
    }

    /// Objects that do not answer are skipped.
    template <class T>
    static void SendMessageToObjectsOfType(std::string_view message, const std::any& data = {}) {
        for (T* component : World::Current().FindAll<T>()) component->Owner().SendIfAnswered(message, data);
    }
    static void SendMessageToObjectsOfType(std::string_view message, const std::any& data = {});

private:
    static Object& FindOrInstantiate(const Template& recipe);
};

}  // namespace velo
