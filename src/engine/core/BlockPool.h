#pragma once

#include <cstddef>
#include <new>

namespace velo {

/// Small blocks for what the main loop makes and frees all the time (a routine's frame, its task), kept on free lists
/// of a few sizes so that a steady game takes nothing from the heap. Each thread has lists of its own; a block may be
/// given back on another thread than the one it came from. Larger blocks come from the heap as usual.
namespace BlockPool {

void* Take(std::size_t bytes);
void GiveBack(void* block, std::size_t bytes) noexcept;

}  // namespace BlockPool

/// An allocator on `BlockPool`, for `std::allocate_shared`.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::GiveBack(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace velo
