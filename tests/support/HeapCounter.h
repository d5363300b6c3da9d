#pragma once

#include <cstdint>

namespace velo {

/// How many blocks the calling thread has taken from the heap since it started: every `malloc`, `calloc`, `realloc`
/// and `operator new`, from any library. Other threads' blocks are theirs: the mixer's or a server's do not count
/// against the main loop. Zero in a build whose sanitizer owns the heap.
uint64_t HeapAllocations();

/// While one lives, the calling thread's blocks are not counted: for what a test keeps of the game's doings, such as
/// the lines of its log.
class UncountedHeap {
public:
    UncountedHeap();
    ~UncountedHeap();
    UncountedHeap(const UncountedHeap&) = delete;
    UncountedHeap& operator=(const UncountedHeap&) = delete;
};

}  // namespace velo
