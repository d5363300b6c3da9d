#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/scene/System.h"
#include "support/HeapCounter.h"

namespace velo {

/// Counts the heap blocks that the main loop takes in each fixed step, from the end of the one before (or the frame's
/// beginning) to the end of the last system's simulation, and in each whole frame, from the beginning to the end of the
/// last system's work; drawing, which comes after, is not counted, nor is what a test or the driver does between
/// frames. Added last, it sees every other system's work but their beginnings of the frame.
class AllocationProbe : public System {
public:
    struct Count {
        int times = 0, timesThatAllocated = 0;
        uint64_t allocations = 0, most = 0;

        void Add(uint64_t taken) {
            ++times;
            timesThatAllocated += taken > 0 ? 1 : 0;
            allocations += taken;
            most = std::max(most, taken);
        }
    };
    Count steps, frames;

    void BeginFrame() override { frameMark_ = stepMark_ = HeapAllocations(); }
    void Simulate(float /*step*/) override {
        steps.Add(HeapAllocations() - stepMark_);
        stepMark_ = HeapAllocations();
    }
    void BeforeFrameHandlers() override { stepMark_ = HeapAllocations(); }
    void FinishFrame() override { frames.Add(HeapAllocations() - frameMark_); }

private:
    uint64_t stepMark_ = 0, frameMark_ = 0;
};

}  // namespace velo
