/*
 * Collects jobs under a lock until the main loop drains them, and counts the work still under way
 * elsewhere.
 */
#include "platform/system/MainQueue.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace velo::MainQueue {
namespace {

std::mutex mutex;
std::condition_variable settled;
std::vector<Job> jobs;
int pendingCount = 0;

}  // namespace

void Post(Job job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
}

void Drain(const std::function<void(Job&)>& each) {
    std::vector<Job> due;
    {
        const std::scoped_lock lock(mutex);
        // Taking the whole batch frees the lock while jobs run, so they may post more; those wait
        // for the next drain.
        due.swap(jobs);
    }
    for (Job& job : due) each(job);
}

Pending::Pending() {
    const std::scoped_lock lock(mutex);
    ++pendingCount;
}

Pending::~Pending() {
    const std::scoped_lock lock(mutex);
    if (--pendingCount == 0) settled.notify_all();
}

bool WaitForPending(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    // Returns at once when the count is already zero.
    return settled.wait_for(lock, limit, [] { return pendingCount == 0; });
}

}  // namespace velo::MainQueue
