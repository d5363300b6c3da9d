#pragma once

#include <chrono>
#include <functional>

/// Hands work from any thread to a later turn of the main loop.
namespace velo::MainQueue {

using Job = std::function<void()>;

void Post(Job job);

/// Main thread: runs `each` on every job that was posted before this call.
void Drain(const std::function<void(Job&)>& each);

/// Marks work that is under way on another thread and will post its result, for as long as it lives.
class Pending {
public:
    Pending();
    ~Pending();
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
};

/// Blocks until no work is pending, so that a stepped clock does not outrun it. False when time ran out first.
bool WaitForPending(std::chrono::milliseconds limit);

}  // namespace velo::MainQueue
