#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/Log.h"
#include "support/HeapCounter.h"

namespace velo {

/// Collects log lines. An error line that the test has not taken fails it.
class LogCapture {
public:
    ~LogCapture() {
        for (const std::string& line : errors_) ADD_FAILURE() << "logged error: " << line;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// Of every level.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> errors_, lines_;
    Log::Listener listener_{[this](Log::Level level, std::string_view line) {
        const UncountedHeap theTests;
        lines_.emplace_back(line);
        if (level == Log::Level::Error) errors_.emplace_back(line);
    }};
};

}  // namespace velo
