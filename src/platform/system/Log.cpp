/*
 * Sends each line to the registered listeners, and warnings and errors to standard error first,
 * all under one lock.
 */
#include "platform/system/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace velo::Log {
namespace {

// Recursive, so that a callback may itself log. Because callbacks run under it, destroying a
// listener waits for a line being delivered on another thread.
std::recursive_mutex mutex;
std::vector<const Listener::Callback*> callbacks;

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (level != Level::Info) fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", line);
    for (const Listener::Callback* callback : callbacks) (*callback)(level, line);
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(mutex);
    callbacks.push_back(&callback_);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(callbacks, &callback_);
}

}  // namespace velo::Log
