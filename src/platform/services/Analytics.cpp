#include "platform/services/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/system/Clock.h"
#include "platform/system/Folders.h"

namespace velo::Analytics {
namespace {

constexpr size_t kRecentEvents = 200;

std::vector<std::string> recent;
Path recentFolder;  ///< Whose events `recent` holds.

Path LogFile() { return Folders::Data() / "analytics.jsonl"; }

/// Keeps the newer half of the lines, so that the file stays within its bound.
void Trim(const Path& file) {
    const std::optional<std::string> text = ReadFile(file, 2 * kMaxBytes);
    if (!text) return;
    const size_t start = text->find('\n', text->size() > kMaxBytes / 2 ? text->size() - kMaxBytes / 2 : 0);
    WriteFileAtomically(file, start == std::string::npos ? "" : std::string_view(*text).substr(start + 1));
}

/// Ordered, so that the parameters stay in the order they were given.
void Write(nlohmann::ordered_json line) {
    line["time"] = Clock::UtcNow().ToString();
    const Path file = LogFile();
    std::error_code error;
    if (std::filesystem::file_size(file, error) > kMaxBytes && !error) Trim(file);
    std::ofstream(file, std::ios::app) << line.dump() << '\n';
}

}  // namespace

void LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    Write({{"event", name}, {"parameters", values}});
    if (std::exchange(recentFolder, Folders::Data()) != Folders::Data()) recent.clear();
    recent.push_back(name);
    if (recent.size() > kRecentEvents) recent.erase(recent.begin());
}

void SetCurrentScreen(const std::string& name) { Write({{"screen", name}}); }

const std::vector<std::string>& Recent() {
    if (recentFolder != Folders::Data()) recent.clear();
    return recent;
}

}  // namespace velo::Analytics
