#include "engine/core/BlockPool.h"

#include <array>

namespace velo::BlockPool {
namespace {

constexpr std::size_t kStep = 64;       ///< Bytes between one size of block and the next.
constexpr std::size_t kLargest = 4096;  ///< Bytes; larger blocks are rare, and go to the heap and back.
constexpr std::size_t kSizes = kLargest / kStep;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so that a block given back during the program's exit still finds its list.
constinit thread_local std::array<FreeBlock*, kSizes> freeLists{};

std::size_t SizeIndex(std::size_t bytes) { return (bytes + kStep - 1) / kStep - 1; }

// An address sanitizer sees a block used after its release only when the heap has it back.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

}  // namespace

void* Take(std::size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const std::size_t index = SizeIndex(bytes);
    if (FreeBlock* block = freeLists[index]) {
        freeLists[index] = block->next;
        return block;
    }
    return ::operator new((index + 1) * kStep);
}

void GiveBack(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator delete(block);
    FreeBlock*& list = freeLists[SizeIndex(bytes)];
    list = ::new (block) FreeBlock{list};
}

}  // namespace velo::BlockPool
