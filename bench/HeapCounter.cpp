/*
 * Replaces the C library's allocation functions with wrappers that add one to a shared counter and
 * hand the request on to the `__libc_` entry points. Calling `malloc` there instead would make a
 * wrapper call itself without end. `aligned_alloc` and `posix_memalign` do no counting of their
 * own, because they go through `memalign`, which does it once.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace velo::bench {
namespace {

// Constant-initialised, so it is ready for allocations made while other static objects are still
// being constructed.
std::atomic<uint64_t> allocations{0};

}  // namespace

uint64_t HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace velo::bench

#if !defined(__SANITIZE_ADDRESS__)
// The C library's own entry points, which these wrap: `operator new` comes here too.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) {
    velo::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    velo::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) {
    velo::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

void* memalign(size_t alignment, size_t size) {
    velo::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** block, size_t alignment, size_t size) {
    *block = memalign(alignment, size);
    return *block ? 0 : ENOMEM;
}
}
#endif
