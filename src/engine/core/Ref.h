#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace velo {

/// The base of whatever a `Ref` can point to. Main thread only.
class Referable {
public:
    /// Names one lifetime: a slot, and how often that slot had been reused when the lifetime began.
    struct Life {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool Lasts() const { return generation != 0 && generations_[slot] == generation; }
    };

    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Life Lifetime() const { return life_; }

protected:
    Referable();
    ~Referable();

private:
    static inline std::vector<uint32_t> generations_;
    static inline std::vector<uint32_t> freeSlots_;
    Life life_;
};

/// The class's name as written in the source, less "velo::", with a dot between its scopes.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle to an object or component, which reads as empty once that is destroyed. Anything kept in a field or
/// across a routine's wait is a `Ref`; arguments and locals are plain references and pointers.
///
/// Following an empty one throws. The engine logs that as an error, abandons the one handler and carries on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Lifetime() : Referable::Life{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.Lasts() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.Lasts()) [[unlikely]] {
            ThrowEmptyRef(typeid(T*));
        }
        return target_;
    }

private:
    T* target_ = nullptr;
    Referable::Life life_;
};

}  // namespace velo
