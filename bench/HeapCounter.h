#pragma once

#include <cstdint>

namespace velo::bench {

/// How many blocks the process has taken from the heap since it started: every `malloc`, `calloc`, `realloc` and
/// `operator new`, from any library. Zero in a build whose sanitizer owns the heap.
uint64_t HeapAllocations();

}  // namespace velo::bench
