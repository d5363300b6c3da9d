/*
 * Takes blocks from the pool, fills each with its own byte, and checks that no two overlap and
 * that no byte has changed. Blocks then go back, on the same thread or another, and more are taken
 * to see whether reused memory runs into live blocks. Each block keeps its size, since GiveBack
 * needs it along with the address.
 */
#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/BlockPool.h"

namespace velo {
namespace {

struct Block {
    unsigned char* start;
    size_t bytes;
    unsigned char fill;
};

// Sizes on and about the edges of the pool's steps, and one that it leaves to the heap.
const std::vector<size_t> kSizes{1, 63, 64, 65, 200, 4095, 4096, 5000};

std::vector<Block> TakeAll(int rounds) {
    std::vector<Block> blocks;
    for (int round = 0; round < rounds; ++round) {
        for (const size_t bytes : kSizes) {
            // Counts from 1, so blocks of one call differ as long as there are no more than 255 of
            // them; the largest call here makes 24.
            const auto fill = static_cast<unsigned char>(blocks.size() + 1);
            auto* start = static_cast<unsigned char*>(BlockPool::Take(bytes));
            std::memset(start, fill, bytes);
            blocks.push_back({start, bytes, fill});
        }
    }
    return blocks;
}

void GiveBackAll(const std::vector<Block>& blocks) {
    for (const Block& block : blocks) BlockPool::GiveBack(block.start, block.bytes);
}

void ExpectApartAndIntact(std::vector<Block> blocks) {
    // In order of address, comparing each block with the next is enough to find any overlap.
    std::ranges::sort(blocks, {}, &Block::start);
    for (size_t index = 0; index < blocks.size(); ++index) {
        const Block& block = blocks[index];
        if (index + 1 < blocks.size()) {
            EXPECT_LE(block.start + block.bytes, blocks[index + 1].start);
        }
        EXPECT_TRUE(
            std::all_of(block.start, block.start + block.bytes, [&](unsigned char c) { return c == block.fill; }))
            << block.bytes << " bytes were written over";
    }
}

TEST(BlockPoolTest, BlocksGivenBackAndTakenAgainNeverShareMemoryWithLiveOnes) {
    std::vector<Block> blocks = TakeAll(3);
    ExpectApartAndIntact(blocks);

    // Every other block goes back, and comes out again among the live ones.
    std::vector<Block> kept;
    for (size_t index = 0; index < blocks.size(); ++index) {
        // Odd places hold the sizes 63, 65, 4095 and 5000 in every round, so three of each go back
        // before two of each are taken again.
        if (index % 2) {
            BlockPool::GiveBack(blocks[index].start, blocks[index].bytes);
        } else {
            kept.push_back(blocks[index]);
        }
    }
    std::vector<Block> again = TakeAll(2);
    again.insert(again.end(), kept.begin(), kept.end());
    ExpectApartAndIntact(again);
    GiveBackAll(again);
}

TEST(BlockPoolTest, ABlockMayGoBackOnAnotherThread) {
    const std::vector<Block> blocks = TakeAll(1);
    std::thread([&] {
        GiveBackAll(blocks);
        const std::vector<Block> there = TakeAll(2);
        ExpectApartAndIntact(there);
        GiveBackAll(there);
    }).join();
    const std::vector<Block> here = TakeAll(1);
    ExpectApartAndIntact(here);
    GiveBackAll(here);
}

}  // namespace
}  // namespace velo
