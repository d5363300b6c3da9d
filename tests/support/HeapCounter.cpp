#include "support/HeapCounter.h"

#include <cerrno>
#include <cstddef>

namespace velo {
namespace {

/// Of this program's own static thread storage, which is in place before a thread's first call: reading it takes no
/// lock and no allocation.
thread_local uint64_t allocations = 0;
thread_local int uncounted = 0;

void Count() { allocations += uncounted == 0 ? 1 : 0; }

}  // namespace

uint64_t HeapAllocations() { return allocations; }

UncountedHeap::UncountedHeap() { ++uncounted; }
UncountedHeap::~UncountedHeap() { --uncounted; }

}  // namespace velo

#if !defined(__SANITIZE_ADDRESS__)
// The C library's own entry points, which these wrap: `operator new` comes here too.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) {
    velo::Count();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    velo::Count();
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) {
    velo::Count();
    return __libc_realloc(block, size);
}

void* memalign(size_t alignment, size_t size) {
    velo::Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** block, size_t alignment, size_t size) {
    *block = memalign(alignment, size);
    return *block ? 0 : ENOMEM;
}
}
#endif
