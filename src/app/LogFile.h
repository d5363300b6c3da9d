#pragma once

#include <fstream>

#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace velo {

/// Writes the log to a file for as long as it lives. The last run's file, or a full one, is kept with ".old" added.
class LogFile {
public:
    explicit LogFile(Path file);

private:
    void BeginFile();
    void Write(Log::Level level, std::string_view line);

    Path file_;
    std::ofstream stream_;
    Log::Listener listener_{std::bind_front(&LogFile::Write, this)};
};

}  // namespace velo
