#include "app/LogFile.h"

namespace velo {
namespace {

constexpr std::streamoff kFullBytes = 1 << 20;

}  // namespace

LogFile::LogFile(Path file) : file_(std::move(file)) { BeginFile(); }

void LogFile::BeginFile() {
    stream_.close();
    std::error_code ignored;
    std::filesystem::rename(file_, Path(file_) += ".old", ignored);
    stream_.open(file_);
}

void LogFile::Write(Log::Level level, std::string_view line) {
    if (stream_.tellp() > kFullBytes) BeginFile();
    if (level != Log::Level::Info) stream_ << (level == Log::Level::Error ? "error: " : "warning: ");
    // Flushed, because the last lines before a crash are the ones that matter.
    stream_ << line << std::endl;
}

}  // namespace velo
