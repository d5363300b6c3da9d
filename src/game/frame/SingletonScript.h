#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

/// Logs that a manager was asked for while the scene held `count` of it.
void LogSingletonMiss(const std::type_info& manager, int count);

/// A manager that stands once in a scene or under a persistent root, and is reached as `T::i()`.
template <class T>
class SingletonScript : public Script {
public:
    /// The one instance. With none or several active: empty, and an error line. Once found, it is kept while it lives.
    static Ref<T> i() {
        if (!instance) instance = GetInstance();
        return instance;
    }

    /// Ask this first where a scene may lack the manager. It never logs.
    static bool Exists() { return std::ranges::any_of(all_, IsActive); }

protected:
    SingletonScript() { all_.push_back(this); }
    ~SingletonScript() override { std::erase(all_, this); }

private:
    static bool IsActive(const SingletonScript* candidate) { return candidate->Owner().ActiveInHierarchy(); }

    static T* GetInstance() {
        const auto count = static_cast<int>(std::ranges::count_if(all_, IsActive));
        if (count == 1) return static_cast<T*>(*std::ranges::find_if(all_, IsActive));
        LogSingletonMiss(typeid(T), count);
        return nullptr;
    }

    static inline Ref<T> instance;
    static inline std::vector<SingletonScript*> all_;
};

}  // namespace velo
